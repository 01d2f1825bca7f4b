/*
 * Tests the window's Layout. DesignLayout builds every control with its kind, container, place,
 * caption, font, alignment, colours, visibility and tab index. ArrangeControls then sets the
 * window's working size and fixes the panels' places. It lines the option boxes up at one left,
 * rebuilds part of the tab order from the boxes' tops and gives a group of controls the window's
 * colours. Layout keeps one tab order over every control but the images, and SetTabIndex moves a
 * control within it, shifting the others.
 */
#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace setvora {
namespace {

using enum ControlName;

// Element `index` of the cbSelect array. Element 0 is hidden and sits apart from the option boxes
// 1 to 8.
Control Box(int index) { return {cbSelect, index}; }

// The first `places` entries of the tab order. The caller must not ask for more than its size.
std::vector<Control> FirstPlaces(const Layout& layout, int places) {
    const auto& order = layout.TabOrder();
    return {order.begin(), order.begin() + places};
}

// One control of the window's design.
struct DesignedControl {
    Control control;
    ControlKind kind;
    // Empty when the control sits directly on the window.
    std::optional<ControlName> container;
    Place place;
    std::string caption;
    Font font;
    TextAlign align;
    Colour back;
    Colour fore;
    bool visible;
    // -1 for a control outside the tab order.
    int tabIndex;
};

// Every control as designed, in the order in which the window holds them. Where
// the design gives no value, the row holds the program's choice: Arial 9 and left
// alignment wherever no font or alignment is given (the link area's font among
// them), white text on controls without text, a black ground on the picture
// stores and behind transparent labels (where it never shows), the images' tops
// and the lefts between the first and the last image, and -1 for the images,
// which have no place in the tab order.
TEST(DesignLayout, HoldsEveryControlAsDesigned) {
    using enum ControlKind;
    using enum TextAlign;
    // The empty optional is the container value of controls that sit on the window itself.
    constexpr std::optional<ControlName> Window;
    constexpr Colour Black{0, 0, 0}, White{255, 255, 255}, DarkBlue{34, 66, 117};
    // Sizes are hundredths of a point: 900 is 9 points and 2025 is 20.25.
    constexpr Font Arial9{"Arial", 900, false}, Arial9Bold{"Arial", 900, true};
    constexpr Font Arial20_25{"Arial", 2025, false}, Arial24Bold{"Arial", 2400, true}, Arial12Bold{"Arial", 1200, true};
    const std::string resetCaption = "Reset all to Default" + std::string(12, ' ') + "(Press before install Fixes)";

    // The settings that groups of controls share.
    const auto pictureButton = [&](ControlName name, Place place, int tab) -> DesignedControl {
        return {{name, 0}, PictureButton, Window, place, "", Arial9, Left, Black, White, true, tab};
    };
    const auto optionBox = [&](Control box, Place place, const std::string& text, bool visible,
                               int tab) -> DesignedControl {
        // Option boxes sit in frmSelect. At design time, only box 8 and the cbOrbx box are
        // visible.
        return {box, CheckBox, frmSelect, place, text, Arial9, Left, Black, White, visible, tab};
    };
    const auto heading = [&](int index, Place place, const std::string& text, int tab) -> DesignedControl {
        // Headings swap the usual colours: a white ground with black text, centred.
        return {{tbInfo, index}, Heading, frmSelect, place, text, Arial9, Centre, White, Black, true, tab};
    };
    const auto buttonCaption = [&](int index, Place place, const std::string& text, TextAlign align,
                                   int tab) -> DesignedControl {
        return {{lbButton, index}, Label, Window, place, text, Arial9Bold, align, Black, White, true, tab};
    };
    const auto image = [&](int index, int left, int height) -> DesignedControl {
        // Every image has top 0 and width 10995, and is hidden and outside the tab order.
        return {{pic, index}, Image, Window, {left, 0, 10995, height}, "", Arial9, Left, Black, White, false, -1};
    };

    // Rows follow the order in which the window holds its controls, not the tab order. cbAddon
    // comes first and the images last.
    const std::vector<DesignedControl> expected{
        pictureButton(cbAddon, {90, 7400, 540, 540}, 30),
        {{PicBtn, 1}, PictureBox, Window, {12195, 8280, 480, 480}, "", Arial9, Left, Black, White, true, 29},
        {{PicBtn, 0}, PictureBox, Window, {11610, 8280, 480, 480}, "", Arial9, Left, Black, White, true, 28},
        pictureButton(btnDefault, {2610, 7380, 540, 540}, 14),
        pictureButton(btnManual, {6615, 7400, 540, 540}, 13),
        pictureButton(btnExit, {10350, 7380, 540, 540}, 12),
        {{picBack, 0}, PictureBox, Window, {0, 1035, 7500, 6300}, "", Arial9, Left, White, White, true, 26},
        {Box(0), CheckBox, Window, {11340, 420, 300, 300}, "", Arial9, Left, Black, White, false, 0},
        {{frmButtom, 0}, Frame, Window, {0, 8055, 11000, 975}, "", Arial9, Left, DarkBlue, White, true, 10},
        {{lbTitel, 3}, Label, frmButtom, {7380, 210, 2775, 435}, "", Arial20_25, Left, Black, White, true, 23},
        {{lbTitel, 2}, Label, frmButtom, {0, 150, 7185, 615}, "", Arial24Bold, Right, Black, White, true, 22},
        {{frmSelect, 0}, Frame, Window, {7500, 1035, 3525, 6300}, "", Arial9, Left, Black, White, true, 27},
        optionBox(Box(7), {90, 3375, 3375, 270}, "Terminal and Apron", false, 9),
        optionBox(Box(6), {90, 2790, 3375, 270}, "Glow Effect Apron Lamps", false, 8),
        optionBox(Box(5), {90, 2565, 3375, 270}, "Parking Cars", false, 7),
        optionBox(Box(4), {45, 1980, 3375, 270}, "General Aviation Aircrafts", false, 6),
        optionBox(Box(3), {45, 1755, 3375, 270}, "Airliner", false, 5),
        optionBox(Box(2), {45, 1215, 2925, 270}, "Landside", false, 4),
        optionBox(Box(1), {45, 990, 2925, 270}, "Apron ", false, 3),
        optionBox(Box(8), {45, 450, 2925, 270}, "Disable Landclasses of Airport", true, 2),
        optionBox({cbOrbx, 0}, {45, 225, 2925, 270}, "Use FTX GEN Seasions", true, 1),
        heading(4, {0, 3105, 3495, 225}, "Dynamic Apron Lights", 32),
        heading(3, {0, 2295, 3495, 225}, "Performance Settings", 21),
        heading(2, {0, 1530, 3495, 225}, "Static Objects", 20),
        heading(1, {0, 735, 3500, 225}, "Traffic Settings", 19),
        heading(0, {0, 0, 3500, 225}, "Orbx FTX Settings", 18),
        {{pbHeader, 0}, PictureBox, Window, {0, 0, 11000, 1035}, "", Arial9, Left, Black, White, true, 11},
        {{lbVersion, 0}, Label, pbHeader, {2835, 420, 2955, 330}, "", Arial12Bold, Centre, Black, White, true, 25},
        {{lbHome, 0}, Label, pbHeader, {6840, 0, 3015, 1065}, "", Arial9, Left, Black, White, true, 24},
        buttonCaption(2, {7290, 7550, 1335, 300}, "Manual", Left, 31),
        buttonCaption(3, {9135, 7550, 1155, 255}, "Save + Exit", Right, 17),
        buttonCaption(0, {675, 7545, 1875, 330}, "", Left, 16),
        {{lbButton, 1}, Label, Window, {3240, 7425, 2580, 540}, resetCaption, Arial9Bold, Left, Black, Black, true, 15},
        image(8, 12015, 7020),
        image(7, 12469, 7005),
        image(6, 12922, 7005),
        image(5, 13376, 7005),
        image(4, 13830, 7005),
        image(3, 14284, 7005),
        image(2, 14737, 7005),
        image(1, 15191, 7005),
        image(0, 15645, 7005),
    };

    const Layout layout = DesignLayout();
    const std::vector<ControlDesign>& designs = layout.Controls();
    // Sizes are checked first, so the loop can index both vectors.
    ASSERT_EQ(designs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DesignedControl& want = expected[i];
        const ControlDesign& have = designs[i];
        // Each failure names its row by position, enum value and index.
        SCOPED_TRACE(::testing::Message() << "control " << i << " of the window: name "
                                          << static_cast<int>(want.control.name) << " (" << want.control.index << ")");
        EXPECT_EQ(have.control, want.control);
        EXPECT_EQ(have.kind, want.kind);
        EXPECT_EQ(have.container, want.container);
        EXPECT_EQ(have.place, want.place);
        EXPECT_EQ(have.caption, want.caption);
        // Turning the face into std::string compares its characters.
        EXPECT_EQ(std::string(have.font.face), want.font.face);
        EXPECT_EQ(have.font.hundredthsOfPoint, want.font.hundredthsOfPoint);
        EXPECT_EQ(have.font.bold, want.font.bold);
        EXPECT_EQ(have.align, want.align);
        EXPECT_EQ(have.back, want.back);
        EXPECT_EQ(have.fore, want.fore);
        EXPECT_EQ(have.visible, want.visible);
        EXPECT_EQ(have.designTabIndex, want.tabIndex);
    }
}

TEST(ArrangeControls, StoredPlacesGiveTheDesignedTabOrder) {
    Layout layout = DesignLayout();
    ArrangeControls(layout);

    // Boxes 8 and 1 to 7 come after frmButtom, sorted by top (450 up to 3375). cbAddon,
    // btnDefault, btnManual and btnExit take places 11 to 14. Every other control keeps its
    // relative design order, from pbHeader through tbInfo 4.
    const std::vector<Control> expected{
        Box(0),         {cbOrbx, 0},   {frmButtom, 0}, Box(8),        Box(1),        Box(2),          Box(3),
        Box(4),         Box(5),        Box(6),         Box(7),        {cbAddon, 0},  {btnDefault, 0}, {btnManual, 0},
        {btnExit, 0},   {pbHeader, 0}, {lbButton, 1},  {lbButton, 0}, {lbButton, 3}, {tbInfo, 0},     {tbInfo, 1},
        {tbInfo, 2},    {tbInfo, 3},   {lbTitel, 2},   {lbTitel, 3},  {lbHome, 0},   {lbVersion, 0},  {picBack, 0},
        {frmSelect, 0}, {PicBtn, 0},   {PicBtn, 1},    {lbButton, 2}, {tbInfo, 4}};
    EXPECT_EQ(layout.TabOrder(), expected);
}

TEST(ArrangeControls, SetsTheWorkingSizeAndPanelPlacesAndLinesUpTheBoxes) {
    Layout layout = DesignLayout();
    ArrangeControls(layout);

    // The working size after arranging, set whatever the design held.
    EXPECT_EQ(layout.windowWidth, 11085);
    EXPECT_EQ(layout.windowHeight, 9465);
    // picBack keeps its designed place.
    EXPECT_EQ((layout[{picBack, 0}].place), (Place{0, 1035, 7500, 6300}));
    // frmSelect keeps its designed place but narrows from 3525 to 3500.
    EXPECT_EQ((layout[{frmSelect, 0}].place), (Place{7500, 1035, 3500, 6300}));
    // Boxes 5 to 7, designed at left 90, come to 45 like the others.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(layout[Box(i)].place.left, 45) << "box " << i;
    // Box 0 keeps its place outside the lined-up column.
    EXPECT_EQ(layout[Box(0)].place, (Place{11340, 420, 300, 300}));
}

struct MovedBoxCase {
    const char* name;
    int box;
    int top;
    // The expected first 11 tab places after arranging.
    std::vector<Control> firstPlaces;
};

// A box that the pass never chooses keeps the place it had before the pass,
// which leaves it ahead of frmButtom once the chosen boxes have moved behind.
TEST(ArrangeControls, BoxesThePassNeverChoosesKeepTheirPlace) {
    // When two boxes share a top, box 3 is placed and box 4 is not. Box 5 is left out at top 0,
    // -15 or 9000, and box 7 at 12000.
    const std::vector<MovedBoxCase> cases{
        {"same top as box 4",
         3,
         1980,
         {Box(0), {cbOrbx, 0}, Box(4), {frmButtom, 0}, Box(8), Box(1), Box(2), Box(3), Box(5), Box(6), Box(7)}},
        {"top 0",
         5,
         0,
         {Box(0), {cbOrbx, 0}, Box(5), {frmButtom, 0}, Box(8), Box(1), Box(2), Box(3), Box(4), Box(6), Box(7)}},
        {"top below 0",
         5,
         -15,
         {Box(0), {cbOrbx, 0}, Box(5), {frmButtom, 0}, Box(8), Box(1), Box(2), Box(3), Box(4), Box(6), Box(7)}},
        {"top 9000",
         5,
         9000,
         {Box(0), {cbOrbx, 0}, Box(5), {frmButtom, 0}, Box(8), Box(1), Box(2), Box(3), Box(4), Box(6), Box(7)}},
        {"top beyond 9000",
         7,
         12000,
         {Box(0), {cbOrbx, 0}, Box(7), {frmButtom, 0}, Box(8), Box(1), Box(2), Box(3), Box(4), Box(5), Box(6)}},
    };
    for (const MovedBoxCase& c : cases) {
        Layout layout = DesignLayout();
        layout[Box(c.box)].place.top = c.top;
        ArrangeControls(layout);

        EXPECT_EQ(FirstPlaces(layout, 11), c.firstPlaces) << c.name;
        // Lining up reaches every box, chosen or not.
        EXPECT_EQ(layout[Box(c.box)].place.left, 45) << c.name;
        // Eleven controls still precede cbAddon and the buttons, so their places do not depend on
        // which box stayed ahead.
        EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 11) << c.name;
        EXPECT_EQ(layout.TabIndex({btnExit, 0}), 14) << c.name;
    }
}

TEST(ArrangeControls, WithElementZeroAloneTheButtonsFollowAtThreeToSix) {
    const Layout full = DesignLayout();
    std::vector<ControlDesign> designs;
    for (const ControlDesign& design : full.Controls()) {
        // Keeps every control except cbSelect elements 1 to 8.
        if (design.control.name != cbSelect || design.control.index == 0) designs.push_back(design);
    }
    Layout layout(designs);
    // Count gives the number of elements in an array. This guards that the filter left box 0
    // alone.
    ASSERT_EQ(layout.Count(cbSelect), 1);
    ArrangeControls(layout);

    EXPECT_EQ(layout.TabIndex({cbOrbx, 0}), 1);
    // With the eight boxes gone, the buttons move up by eight: 11 becomes 3 for cbAddon, and so on
    // to btnExit at 6.
    EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 3);
    EXPECT_EQ(layout.TabIndex({btnDefault, 0}), 4);
    EXPECT_EQ(layout.TabIndex({btnManual, 0}), 5);
    EXPECT_EQ(layout.TabIndex({btnExit, 0}), 6);
    // Box 0 keeps left 11340 even with no other boxes to line up.
    EXPECT_EQ(layout[Box(0)].place.left, 11340);
}

TEST(ArrangeControls, StoredColoursTurnTheDefaultCaptionWhiteAndThePreviewGroundBlack) {
    const Layout design = DesignLayout();
    // The design colours are checked first, so that the next checks show a change made by
    // ArrangeControls.
    ASSERT_EQ((design[{lbButton, 1}].fore), kBlack);
    ASSERT_EQ((design[{picBack, 0}].back), kWhite);

    Layout layout = DesignLayout();
    ArrangeControls(layout);
    // The reset caption now takes the window's text colour and picBack the window's ground, as the
    // next test shows with other window colours.
    EXPECT_EQ((layout[{lbButton, 1}].fore), kWhite);
    EXPECT_EQ((layout[{picBack, 0}].back), kBlack);
    // Headings come out as white ground and black text, the same as in their design.
    EXPECT_EQ((layout[{tbInfo, 2}].back), kWhite);
    EXPECT_EQ((layout[{tbInfo, 2}].fore), kBlack);
}

TEST(ArrangeControls, ControlsOfTheColourPassFollowOtherWindowColours) {
    const Colour back{10, 20, 30};
    const Colour fore{200, 210, 220};
    const Layout design = DesignLayout();
    Layout layout = DesignLayout();
    layout.windowBack = back;
    layout.windowFore = fore;
    ArrangeControls(layout);

    // These take the window's ground colour. Their text colour is not checked.
    for (ControlName name : {cbAddon, btnDefault, btnManual, btnExit, picBack, frmSelect}) {
        EXPECT_EQ((layout[{name, 0}].back), back) << static_cast<int>(name);
    }
    std::vector<Control> following{{cbOrbx, 0}};
    for (int i = 1; i <= 8; ++i) following.push_back(Box(i));
    for (int i = 0; i <= 3; ++i) following.push_back({lbButton, i});
    // Option boxes and button captions take both the window's ground and its text colour.
    for (Control control : following) {
        EXPECT_EQ(layout[control].back, back) << static_cast<int>(control.name) << "(" << control.index << ")";
        EXPECT_EQ(layout[control].fore, fore) << static_cast<int>(control.name) << "(" << control.index << ")";
    }
    // Headings take the window colours swapped: windowFore as ground and windowBack as text.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ((layout[{tbInfo, i}].back), fore) << "heading " << i;
        EXPECT_EQ((layout[{tbInfo, i}].fore), back) << "heading " << i;
    }
    // These keep their designed colours whatever the window's colours are.
    const std::vector<Control> keeping{Box(0),        {frmButtom, 0}, {lbTitel, 2}, {lbTitel, 3},
                                       {pbHeader, 0}, {lbVersion, 0}, {lbHome, 0},  {PicBtn, 0},
                                       {PicBtn, 1},   {pic, 0},       {pic, 8}};
    for (Control control : keeping) {
        EXPECT_EQ(layout[control].back, design[control].back) << static_cast<int>(control.name);
        EXPECT_EQ(layout[control].fore, design[control].fore) << static_cast<int>(control.name);
    }
    EXPECT_EQ((layout[{frmButtom, 0}].back), kDarkBlue);
}

TEST(Layout, SettingATabIndexShiftsTheControlsBetween) {
    Layout layout = DesignLayout();
    // cbAddon is designed at place 30; pbHeader at 11.
    layout.SetTabIndex({cbAddon, 0}, 11);
    // SetTabIndex takes the control out and puts it in at the new place. Places 11 to 29 each
    // shift up by one, so pbHeader goes from 11 to 12.
    EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 11);
    EXPECT_EQ(layout.TabIndex({pbHeader, 0}), 12);
    // Places after the old one, such as lbButton 2 at 31, do not move.
    EXPECT_EQ(layout.TabIndex({lbButton, 2}), 31);

    // Moving cbAddon back to 30 restores the designed order exactly.
    layout.SetTabIndex({cbAddon, 0}, 30);
    EXPECT_EQ(layout.TabOrder(), DesignLayout().TabOrder());
}

TEST(Layout, DesignedArraysHoldTheirCountsAndImagesStayOutOfTheTabOrder) {
    const Layout layout = DesignLayout();
    const std::vector<std::pair<ControlName, int>> counts{{cbSelect, 9}, {cbOrbx, 1},   {picBack, 1},
                                                          {PicBtn, 2},   {tbInfo, 5},   {lbTitel, 2},
                                                          {lbHome, 1},   {lbButton, 4}, {pic, 9}};
    for (const auto& [name, count] : counts) EXPECT_EQ(layout.Count(name), count) << static_cast<int>(name);
    // 42 controls less the 9 images gives 33 tab places, numbered 0 to 32.
    EXPECT_EQ(layout.TabOrder().size(), 33u);
    EXPECT_EQ(layout.TabIndex({pic, 0}), -1);
    for (int i = 0; i <= 8; ++i) {
        // The images lie between lefts 12015 and 15645, to the right of the 11000-wide frames.
        const Place place = layout[{pic, i}].place;
        EXPECT_GE(place.left, 12015);
        EXPECT_LE(place.left, 15645);
        EXPECT_FALSE((layout[{pic, i}].visible));
    }
}

}  // namespace
}  // namespace setvora
