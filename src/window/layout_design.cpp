// The window MAIN's controls as designed, in the order in which the window
// holds them (the controls of a container follow it directly).

#include "window/layout.h"

namespace setvora {

namespace {

using enum ControlName;

// Font sizes are in hundredths of a point, so 900 is 9 points.
constexpr Font kArial9{"Arial", 900, false};
constexpr Font kArial9Bold{"Arial", 900, true};

// The default member values apply first: black back, white fore, left aligned, visible, enabled
// and no tab place (-1), until a caller changes them.
ControlDesign Design(Control control, ControlKind kind, std::optional<ControlName> container, Place place,
                     std::string caption = {}, Font font = kArial9) {
    ControlDesign design{};
    design.control = control;
    design.kind = kind;
    design.container = container;
    design.place = place;
    design.caption = std::move(caption);
    design.font = font;
    return design;
}

// Always index 0 and placed on the window itself.
ControlDesign PictureButton(ControlName name, Place place, int tabIndex, std::string tooltip = {}) {
    ControlDesign design = Design({name, 0}, ControlKind::PictureButton, std::nullopt, place);
    design.designTabIndex = tabIndex;
    design.tooltip = std::move(tooltip);
    return design;
}

// A picture box on the window with its own back colour and tab place.
ControlDesign PictureBox(Control control, Place place, Colour back, int tabIndex) {
    ControlDesign design = Design(control, ControlKind::PictureBox, std::nullopt, place);
    design.back = back;
    design.designTabIndex = tabIndex;
    return design;
}

ControlDesign Frame(ControlName name, Place place, Colour back, int tabIndex) {
    ControlDesign design = Design({name, 0}, ControlKind::Frame, std::nullopt, place);
    design.back = back;
    design.designTabIndex = tabIndex;
    return design;
}

// A check box inside frmSelect in Arial 9; the seasonal box cbOrbx(0) is built with it too.
ControlDesign OptionBox(Control control, Place place, std::string caption, bool visible, int tabIndex) {
    ControlDesign design = Design(control, ControlKind::CheckBox, frmSelect, place, std::move(caption), kArial9);
    design.visible = visible;
    design.designTabIndex = tabIndex;
    return design;
}

// Black on white and centred at design; CopyWindowColours later swaps in the window's colours.
ControlDesign Heading(int index, Place place, std::string caption, int tabIndex) {
    ControlDesign design = Design({tbInfo, index}, ControlKind::Heading, frmSelect, place, std::move(caption), kArial9);
    design.back = kWhite;
    design.fore = kBlack;
    design.align = TextAlign::Centre;
    design.designTabIndex = tabIndex;
    return design;
}

ControlDesign Label(Control control, std::optional<ControlName> container, Place place, std::string caption, Font font,
                    TextAlign align, int tabIndex) {
    ControlDesign design = Design(control, ControlKind::Label, container, place, std::move(caption), font);
    design.align = align;
    design.designTabIndex = tabIndex;
    return design;
}

// Every image is 10995 wide at top 0, and pic(8) is 7020 tall while the others are 7005. Images
// stay hidden, and the preview box takes their pictures through SetPicture.
ControlDesign Image(int index, int left) {
    ControlDesign design =
        Design({pic, index}, ControlKind::Image, std::nullopt, {left, 0, 10995, index == 8 ? 7020 : 7005});
    design.visible = false;
    return design;
}

// The order of this list becomes the Layout's holding order. A container's controls follow it
// directly.
std::vector<ControlDesign> Designs() {
    std::vector<ControlDesign> designs{
        PictureButton(cbAddon, {90, 7400, 540, 540}, 30),
        PictureBox({PicBtn, 1}, {12195, 8280, 480, 480}, kBlack, 29),
        PictureBox({PicBtn, 0}, {11610, 8280, 480, 480}, kBlack, 28),
        PictureButton(btnDefault, {2610, 7380, 540, 540}, 14),
        PictureButton(btnManual, {6615, 7400, 540, 540}, 13),
        PictureButton(btnExit, {10350, 7380, 540, 540}, 12, "Save Settings and Exit Config"),
        PictureBox({picBack, 0}, {0, 1035, 7500, 6300}, kWhite, 26),
    };

    // The template box cbSelect(0) sits on the window at left 11340, outside the 11000-twip client
    // area. It is hidden and disabled, holds tab place 0, and is skipped by OrderOptionBoxes and
    // CopyWindowColours.
    ControlDesign templateBox =
        Design({cbSelect, 0}, ControlKind::CheckBox, std::nullopt, {11340, 420, 300, 300}, "", kArial9);
    templateBox.visible = false;
    templateBox.enabled = false;
    templateBox.designTabIndex = 0;
    designs.push_back(templateBox);

    // Its top of 8055 lies below the two panels, which end at 1035 + 6300 = 7335.
    designs.push_back(Frame(frmButtom, {0, 8055, 11000, 975}, kDarkBlue, 10));
    designs.push_back(
        Label({lbTitel, 3}, frmButtom, {7380, 210, 2775, 435}, "", {"Arial", 2025, false}, TextAlign::Left, 23));
    designs.push_back(
        Label({lbTitel, 2}, frmButtom, {0, 150, 7185, 615}, "", {"Arial", 2400, true}, TextAlign::Right, 22));

    designs.push_back(Frame(frmSelect, {7500, 1035, 3525, 6300}, kBlack, 27));
    // Boxes are listed highest top first. Their lefts of 90 and 45 and their tab indexes 2 to 9
    // are replaced by OrderOptionBoxes, which orders them by top.
    designs.push_back(OptionBox({cbSelect, 7}, {90, 3375, 3375, 270}, "Terminal and Apron", false, 9));
    designs.push_back(OptionBox({cbSelect, 6}, {90, 2790, 3375, 270}, "Glow Effect Apron Lamps", false, 8));
    designs.push_back(OptionBox({cbSelect, 5}, {90, 2565, 3375, 270}, "Parking Cars", false, 7));
    designs.push_back(OptionBox({cbSelect, 4}, {45, 1980, 3375, 270}, "General Aviation Aircrafts", false, 6));
    designs.push_back(OptionBox({cbSelect, 3}, {45, 1755, 3375, 270}, "Airliner", false, 5));
    designs.push_back(OptionBox({cbSelect, 2}, {45, 1215, 2925, 270}, "Landside", false, 4));
    designs.push_back(OptionBox({cbSelect, 1}, {45, 990, 2925, 270}, "Apron ", false, 3));
    // Only cbSelect(8) and cbOrbx(0) start visible; the other option boxes are hidden at design.
    designs.push_back(OptionBox({cbSelect, 8}, {45, 450, 2925, 270}, "Disable Landclasses of Airport", true, 2));
    designs.push_back(OptionBox({cbOrbx, 0}, {45, 225, 2925, 270}, "Use FTX GEN Seasions", true, 1));
    designs.push_back(Heading(4, {0, 3105, 3495, 225}, "Dynamic Apron Lights", 32));
    designs.push_back(Heading(3, {0, 2295, 3495, 225}, "Performance Settings", 21));
    designs.push_back(Heading(2, {0, 1530, 3495, 225}, "Static Objects", 20));
    designs.push_back(Heading(1, {0, 735, 3500, 225}, "Traffic Settings", 19));
    designs.push_back(Heading(0, {0, 0, 3500, 225}, "Orbx FTX Settings", 18));

    // The header strip is 1035 tall, which is where both panels start.
    designs.push_back(PictureBox({pbHeader, 0}, {0, 0, 11000, 1035}, kBlack, 11));
    designs.push_back(
        Label({lbVersion, 0}, pbHeader, {2835, 420, 2955, 330}, "", {"Arial", 1200, true}, TextAlign::Centre, 25));
    designs.push_back(Label({lbHome, 0}, pbHeader, {6840, 0, 3015, 1065}, "", kArial9, TextAlign::Left, 24));

    designs.push_back(
        Label({lbButton, 2}, std::nullopt, {7290, 7550, 1335, 300}, "Manual", kArial9Bold, TextAlign::Left, 31));
    designs.push_back(
        Label({lbButton, 3}, std::nullopt, {9135, 7550, 1155, 255}, "Save + Exit", kArial9Bold, TextAlign::Right, 17));
    designs.push_back(Label({lbButton, 0}, std::nullopt, {675, 7545, 1875, 330}, "", kArial9Bold, TextAlign::Left, 16));
    ControlDesign defaultCaption =
        Label({lbButton, 1}, std::nullopt, {3240, 7425, 2580, 540},
              "Reset all to Default            (Press before install Fixes)", kArial9Bold, TextAlign::Left, 15);
    // CopyWindowColours later overwrites this black fore with the window's fore colour, as it does
    // for all four button labels.
    defaultCaption.fore = kBlack;
    designs.push_back(defaultCaption);

    // The nine images lie side by side to the right of the visible area.
    for (int index = 8; index >= 0; --index) designs.push_back(Image(index, 15645 - (index * 3630 + 4) / 8));
    return designs;
}

}  // namespace

// Builds a fresh Layout on each call, with its tab order ranked from the design tab indexes.
Layout DesignLayout() { return Layout(Designs()); }

}  // namespace setvora
