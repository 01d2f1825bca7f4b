#pragma once
// The window's pictures: decoded from the GIF resources, kept as 32-bit
// premultiplied pixels so that a masked colour can become transparent before
// a picture is scaled, and drawn with its transparency.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "window/layout.h"
#include "window/win32/gdi_handles.h"

namespace setvora {

class Picture {
public:
    // A fully transparent picture of this size.
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows top to bottom; each pixel 0xAARRGGBB, colours premultiplied by alpha.
    std::uint32_t* Pixels() { return pixels_; }
    const std::uint32_t* Pixels() const { return pixels_; }
    HBITMAP Bitmap() const { return bitmap_.Get(); }

private:
    int width_;
    int height_;
    std::uint32_t* pixels_ = nullptr;
    UniqueBitmap bitmap_;
};

// Keeps the picture decoder running while pictures are decoded and scaled.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

private:
    ULONG_PTR token_ = 0;
};

// Decodes a GIF (or any picture format the platform reads); none when it cannot.
std::optional<Picture> DecodePicture(std::span<const std::byte> data);
std::optional<Picture> LoadPictureResource(HINSTANCE instance, int resourceId);

// Pixels of exactly this colour become transparent.
void ClearColour(Picture& picture, Colour colour);

// A smoothly scaled copy; edges are not faded towards transparency.
Picture ScalePicture(const Picture& picture, int width, int height);

// Draws the picture unscaled with its top-left corner at (x, y).
void DrawPicture(HDC dc, const Picture& picture, int x, int y);

}  // namespace setvora
