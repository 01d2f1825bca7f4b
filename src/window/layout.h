#pragma once
// The window MAIN as designed: every control with its container, place, size,
// caption, font, colours and tab index, as data that the view walks to create
// the controls; and ArrangeControls, which gives the window its working size,
// places the two panels, orders the keyboard focus and copies the window's
// colours onto the controls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/main_view.h"

namespace setvora {

enum class ControlKind {
    CheckBox,
    PictureButton,  // command button that shows a 32 x 32 picture and no caption
    Label,          // transparent: draws only its text
    Heading,        // opaque label: a strip with the caption centred
    Frame,
    PictureBox,
    Image,
};

enum class TextAlign { Left, Centre, Right };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kDarkBlue{34, 66, 117};
// Pixels of the button pictures in exactly this colour are not drawn.
inline constexpr Colour kMaskYellow{255, 255, 0};

struct Font {
    const char* face = "Arial";
    int hundredthsOfPoint = 900;
    bool bold = false;
};

// Places and sizes in twips (1/1440 inch; 15 to the pixel at 96 dots per inch).
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Place&) const = default;
};

struct ControlDesign {
    Control control;
    ControlKind kind;
    std::optional<ControlName> container;  // none: the window itself
    Place place;
    std::string caption;
    Font font;
    Colour back = kBlack;
    Colour fore = kWhite;
    TextAlign align = TextAlign::Left;
    bool visible = true;
    bool enabled = true;
    int designTabIndex = -1;  // images have no place in the tab order
    std::string tooltip;
};

class Layout {
public:
    // The outer size of the window, and its two colours.
    int windowWidth = 26805;
    int windowHeight = 8970;
    Colour windowBack = kBlack;
    Colour windowFore = kWhite;

    // Controls in the order in which the window holds them.
    explicit Layout(std::vector<ControlDesign> designs);

    const std::vector<ControlDesign>& Controls() const { return controls_; }
    ControlDesign& operator[](Control control);
    const ControlDesign& operator[](Control control) const;
    // The number of elements of a control array.
    int Count(ControlName name) const;

    // The tab order: index n is place n.
    const std::vector<Control>& TabOrder() const { return tabOrder_; }
    int TabIndex(Control control) const;
    // Takes the control out of its place and puts it at place n; the controls
    // between move one place towards the old one.
    void SetTabIndex(Control control, int n);

private:
    std::vector<ControlDesign> controls_;
    std::vector<Control> tabOrder_;
};

// The window as designed, before ArrangeControls.
Layout DesignLayout();

// The frame and title bar that the window's outer size was designed around:
// the outer size less these is the client area the layout fills.
inline constexpr int kDesignFrameWidth = 85;
inline constexpr int kDesignFrameHeight = 435;

void ArrangeControls(Layout& layout);

}  // namespace setvora
