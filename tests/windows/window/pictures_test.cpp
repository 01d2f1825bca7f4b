// The pictures: decoded from the resources, the mask colour of the button
// pictures left undrawn (also once scaled), and the preview box showing the
// upper left of its picture unscaled.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resource_ids.h"
#include "view_fixture.h"
#include "window/win32/control_painting.h"

namespace setvora::testing {
namespace {

using enum ControlName;

// Keeps red, green and blue and drops the top byte.
constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// Row-major indexing. y is widened to size_t before it is multiplied by the width.
std::uint32_t Rgb(const Picture& picture, int x, int y) {
    return picture.Pixels()[static_cast<std::size_t>(y) * picture.Width() + x] & kRgbMask;
}

// A picture button of the picture's own size, painted on black.
Picture PaintButton(const Picture& picture) {
    Picture canvas(picture.Width(), picture.Height());
    UniqueDc dc(CreateCompatibleDC(nullptr));
    SelectedObject selected(dc.Get(), canvas.Bitmap());
    const RECT rect{0, 0, picture.Width(), picture.Height()};
    // The button is painted over a black ground, so pixels made transparent by ClearColour read as
    // black.
    PaintPictureButton(dc.Get(), rect, &picture, kBlack, false, false);
    GdiFlush();
    return canvas;
}

// A loose test for any yellow-like blend: red and green both above 120 and blue under half of
// each. For example, 0xC8C840 and 0xFFFF01 count, while 0xFFFFFF does not.
bool Yellowish(std::uint32_t rgb) {
    const int red = (rgb >> 16) & 0xFF;
    const int green = (rgb >> 8) & 0xFF;
    const int blue = rgb & 0xFF;
    return red > 120 && green > 120 && blue < red / 2 && blue < green / 2;
}

int CountYellowish(const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += Yellowish(Rgb(picture, x, y));
    }
    return count;
}

Picture LoadResource(int id) {
    std::optional<Picture> picture = LoadPictureResource(GetModuleHandleA(nullptr), id);
    if (!picture) throw std::runtime_error("resource " + std::to_string(id) + " cannot be decoded");
    return std::move(*picture);
}

class PicturesTest : public ::testing::Test {
protected:
    PictureDecoder decoder;
};

// Only the exact mask colour 0xFFFF00 is cleared. Colours one step off in any channel are drawn as
// they are.
TEST_F(PicturesTest, OnlyExactlyYellowIsLeftUndrawn) {
    Picture picture(5, 1);
    const std::uint32_t colours[] = {0xFFFFFF00, 0xFFFEFF00, 0xFFFFFE00, 0xFFFFFF01, 0xFF204080};
    std::copy(std::begin(colours), std::end(colours), picture.Pixels());
    ClearColour(picture, kMaskYellow);

    const Picture painted = PaintButton(picture);
    EXPECT_EQ(Rgb(painted, 0, 0), 0x000000u) << "yellow shows the black ground";
    EXPECT_EQ(Rgb(painted, 1, 0), 0xFEFF00u);
    EXPECT_EQ(Rgb(painted, 2, 0), 0xFFFE00u);
    EXPECT_EQ(Rgb(painted, 3, 0), 0xFFFF01u);
    EXPECT_EQ(Rgb(painted, 4, 0), 0x204080u);
}

// Each button picture is 32 by 32 with the mask colour in its corner. After clearing, no yellowish
// pixel may remain, the corner shows black, and the middle at 16,16 is drawn.
TEST_F(PicturesTest, ButtonPicturesAreDecodedOnAYellowGroundThatTheButtonHides) {
    for (int id :
         {IDR_BUTTON_REGISTER, IDR_BUTTON_DEREGISTER, IDR_BUTTON_DEFAULT, IDR_BUTTON_MANUAL, IDR_BUTTON_EXIT}) {
        SCOPED_TRACE(id);
        Picture picture = LoadResource(id);
        ASSERT_EQ(picture.Width(), 32);
        ASSERT_EQ(picture.Height(), 32);
        EXPECT_EQ(picture.Pixels()[0], 0xFFFFFF00u) << "the corner is of the mask colour";

        ClearColour(picture, kMaskYellow);
        const Picture painted = PaintButton(picture);
        EXPECT_EQ(Rgb(painted, 0, 0), 0x000000u);
        EXPECT_EQ(CountYellowish(painted), 0);
        EXPECT_NE(Rgb(painted, 16, 16), 0x000000u) << "the middle is drawn";
    }
}

TEST_F(PicturesTest, ScaledButtonPictureShowsNoYellowFringe) {
    // Scaled with its yellow ground in place, the edges blend with yellow, and
    // the blend is no longer exactly the mask colour...
    Picture scaledFirst = ScalePicture(LoadResource(IDR_BUTTON_DEFAULT), 48, 48);
    ClearColour(scaledFirst, kMaskYellow);
    // This check guards the meaning of the test: if scaling first left no yellowish pixel, the
    // later zero count would prove nothing.
    EXPECT_GT(CountYellowish(PaintButton(scaledFirst)), 0) << "the check below can fail";

    // ...made transparent first, they blend with the button's ground.
    Picture maskedFirst = LoadResource(IDR_BUTTON_DEFAULT);
    ClearColour(maskedFirst, kMaskYellow);
    const Picture painted = PaintButton(ScalePicture(maskedFirst, 48, 48));
    EXPECT_EQ(CountYellowish(painted), 0);
    EXPECT_EQ(Rgb(painted, 0, 0), 0x000000u);
    EXPECT_NE(Rgb(painted, 24, 24), 0x000000u);
}

class PreviewBoxTest : public ViewTest {
protected:
    Picture RenderPreviewBox() {
        HWND box = Handle(picBack);
        RECT rect;
        GetClientRect(box, &rect);
        Picture canvas(rect.right, rect.bottom);
        UniqueDc dc(CreateCompatibleDC(nullptr));
        SelectedObject selected(dc.Get(), canvas.Bitmap());
        SendMessageA(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
        GdiFlush();
        return canvas;
    }
};

// The box is 500 by 420 and the picture 733 wide, so only its upper left part fits. Sampling every
// 11th column and 7th row compares 46 × 60 = 2760 pixels, plus the corner at 499,419, at identical
// coordinates in the resource.
TEST_F(PreviewBoxTest, ShowsTheUpperLeftOfAPreviewUnscaled) {
    ASSERT_EQ(window.Dpi(), 96);
    window.ArrangeControls();
    // Index 3 of pic must show IDR_PREVIEW_FIRST + 3, and index 0 the overview resource.
    window.SetPicture({picBack, 0}, {pic, 3});
    const Picture shown = RenderPreviewBox();
    ASSERT_EQ(shown.Width(), 500);
    ASSERT_EQ(shown.Height(), 420);

    const Picture preview = LoadResource(IDR_PREVIEW_FIRST + 3);
    ASSERT_EQ(preview.Width(), 733);
    int compared = 0;
    for (int y = 0; y < 420; y += 7) {
        for (int x = 0; x < 500; x += 11) {
            ASSERT_EQ(Rgb(shown, x, y), Rgb(preview, x, y)) << "at " << x << "," << y;
            ++compared;
        }
    }
    EXPECT_EQ(Rgb(shown, 499, 419), Rgb(preview, 499, 419));
    EXPECT_GT(compared, 2000);

    window.SetPicture({picBack, 0}, {pic, 0});
    const Picture overview = LoadResource(IDR_PREVIEW_OVERVIEW);
    EXPECT_EQ(Rgb(RenderPreviewBox(), 250, 200), Rgb(overview, 250, 200));
}

}  // namespace
}  // namespace setvora::testing
