#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace setvora {
namespace {

using enum ControlName;

Control Box(int index) { return {cbSelect, index}; }

std::vector<Control> FirstPlaces(const Layout& layout, int places) {
    const auto& order = layout.TabOrder();
    return {order.begin(), order.begin() + places};
}

TEST(ArrangeControls, StoredPlacesGiveTheDesignedTabOrder) {
    Layout layout = DesignLayout();
    ArrangeControls(layout);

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

    EXPECT_EQ(layout.windowWidth, 11085);
    EXPECT_EQ(layout.windowHeight, 9465);
    EXPECT_EQ((layout[{picBack, 0}].place), (Place{0, 1035, 7500, 6300}));
    EXPECT_EQ((layout[{frmSelect, 0}].place), (Place{7500, 1035, 3500, 6300}));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(layout[Box(i)].place.left, 45) << "box " << i;
    EXPECT_EQ(layout[Box(0)].place, (Place{11340, 420, 300, 300}));
}

struct MovedBoxCase {
    const char* name;
    int box;
    int top;
    std::vector<Control> firstPlaces;
};

// A box that the pass never chooses keeps the place it had before the pass,
// which leaves it ahead of frmButtom once the chosen boxes have moved behind.
TEST(ArrangeControls, BoxesThePassNeverChoosesKeepTheirPlace) {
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
        EXPECT_EQ(layout[Box(c.box)].place.left, 45) << c.name;
        EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 11) << c.name;
        EXPECT_EQ(layout.TabIndex({btnExit, 0}), 14) << c.name;
    }
}

TEST(ArrangeControls, WithElementZeroAloneTheButtonsFollowAtThreeToSix) {
    const Layout full = DesignLayout();
    std::vector<ControlDesign> designs;
    for (const ControlDesign& design : full.Controls()) {
        if (design.control.name != cbSelect || design.control.index == 0) designs.push_back(design);
    }
    Layout layout(designs);
    ASSERT_EQ(layout.Count(cbSelect), 1);
    ArrangeControls(layout);

    EXPECT_EQ(layout.TabIndex({cbOrbx, 0}), 1);
    EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 3);
    EXPECT_EQ(layout.TabIndex({btnDefault, 0}), 4);
    EXPECT_EQ(layout.TabIndex({btnManual, 0}), 5);
    EXPECT_EQ(layout.TabIndex({btnExit, 0}), 6);
    EXPECT_EQ(layout[Box(0)].place.left, 11340);
}

TEST(ArrangeControls, StoredColoursTurnTheDefaultCaptionWhiteAndThePreviewGroundBlack) {
    const Layout design = DesignLayout();
    ASSERT_EQ((design[{lbButton, 1}].fore), kBlack);
    ASSERT_EQ((design[{picBack, 0}].back), kWhite);

    Layout layout = DesignLayout();
    ArrangeControls(layout);
    EXPECT_EQ((layout[{lbButton, 1}].fore), kWhite);
    EXPECT_EQ((layout[{picBack, 0}].back), kBlack);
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

    for (ControlName name : {cbAddon, btnDefault, btnManual, btnExit, picBack, frmSelect}) {
        EXPECT_EQ((layout[{name, 0}].back), back) << static_cast<int>(name);
    }
    std::vector<Control> following{{cbOrbx, 0}};
    for (int i = 1; i <= 8; ++i) following.push_back(Box(i));
    for (int i = 0; i <= 3; ++i) following.push_back({lbButton, i});
    for (Control control : following) {
        EXPECT_EQ(layout[control].back, back) << static_cast<int>(control.name) << "(" << control.index << ")";
        EXPECT_EQ(layout[control].fore, fore) << static_cast<int>(control.name) << "(" << control.index << ")";
    }
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ((layout[{tbInfo, i}].back), fore) << "heading " << i;
        EXPECT_EQ((layout[{tbInfo, i}].fore), back) << "heading " << i;
    }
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
    EXPECT_EQ(layout.TabIndex({cbAddon, 0}), 11);
    EXPECT_EQ(layout.TabIndex({pbHeader, 0}), 12);
    EXPECT_EQ(layout.TabIndex({lbButton, 2}), 31);

    layout.SetTabIndex({cbAddon, 0}, 30);
    EXPECT_EQ(layout.TabOrder(), DesignLayout().TabOrder());
}

TEST(Layout, DesignedArraysHoldTheirCountsAndImagesStayOutOfTheTabOrder) {
    const Layout layout = DesignLayout();
    const std::vector<std::pair<ControlName, int>> counts{{cbSelect, 9}, {cbOrbx, 1},   {picBack, 1},
                                                          {PicBtn, 2},   {tbInfo, 5},   {lbTitel, 2},
                                                          {lbHome, 1},   {lbButton, 4}, {pic, 9}};
    for (const auto& [name, count] : counts) EXPECT_EQ(layout.Count(name), count) << static_cast<int>(name);
    EXPECT_EQ(layout.TabOrder().size(), 33u);
    EXPECT_EQ(layout.TabIndex({pic, 0}), -1);
    for (int i = 0; i <= 8; ++i) {
        const Place place = layout[{pic, i}].place;
        EXPECT_GE(place.left, 12015);
        EXPECT_LE(place.left, 15645);
        EXPECT_FALSE((layout[{pic, i}].visible));
    }
}

}  // namespace
}  // namespace setvora
