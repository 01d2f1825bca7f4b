/*
 * Holds pictures as top-down 32-bit DIB sections with premultiplied alpha. It decodes them from
 * resource bytes through GDI+, clears a key colour, rescales them and alpha-blends them onto a
 * device context. The GDI+ calls here need GdiplusStartup to have succeeded, which a live
 * PictureDecoder brackets between its constructor and destructor.
 */
#include "window/win32/pictures.h"

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace setvora {

namespace {

// Gives the colour's pixel word at full alpha in 0xAARRGGBB order: red 255, green 0, blue 0 gives
// 0xFFFF0000. At alpha 255 the premultiplied and plain values are equal.
constexpr std::uint32_t Opaque(Colour colour) {
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

// Copies the pixels of a decoded or drawn GDI+ bitmap into a picture.
bool CopyPixels(Gdiplus::Bitmap& source, Picture& target) {
    Gdiplus::Rect rect(0, 0, target.Width(), target.Height());
    Gdiplus::BitmapData data{};
    // Locking as PixelFormat32bppPARGB makes GDI+ convert to premultiplied alpha, whatever the
    // file's own format.
    if (source.LockBits(&rect, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
        return false;
    }
    const auto* row = static_cast<const std::byte*>(data.Scan0);
    // Rows are copied one by one, stepping by Stride, because the locked buffer's row pitch need
    // not equal width×4.
    for (int y = 0; y < target.Height(); ++y, row += data.Stride) {
        std::memcpy(target.Pixels() + static_cast<std::size_t>(y) * target.Width(), row,
                    static_cast<std::size_t>(target.Width()) * 4);
    }
    source.UnlockBits(&data);
    return true;
}

// The Bitmap uses the picture's own pixel memory as its buffer, so drawing into it writes straight
// into the DIB section. It must not outlive the picture.
Gdiplus::Bitmap WrapPixels(const Picture& picture) {
    return Gdiplus::Bitmap(picture.Width(), picture.Height(), picture.Width() * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(picture.Pixels())));
}

}  // namespace

Picture::Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = UniqueBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_) throw std::runtime_error("no memory for a picture");
    pixels_ = static_cast<std::uint32_t*>(bits);
    // Zero is transparent black in premultiplied form, so any pixel left unwritten draws as
    // nothing.
    std::fill_n(pixels_, static_cast<std::size_t>(width) * height, 0u);
}

PictureDecoder::PictureDecoder() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error("the picture decoder cannot start");
    }
}

PictureDecoder::~PictureDecoder() { Gdiplus::GdiplusShutdown(token_); }

std::optional<Picture> DecodePicture(std::span<const std::byte> data) {
    ComPtr<IStream> stream(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(data.data()), static_cast<UINT>(data.size())));
    if (!stream) return std::nullopt;
    Gdiplus::Bitmap decoded(stream.Get());
    // GDI+ reports a failed decode through GetLastStatus rather than by throwing.
    if (decoded.GetLastStatus() != Gdiplus::Ok) return std::nullopt;
    Picture picture(static_cast<int>(decoded.GetWidth()), static_cast<int>(decoded.GetHeight()));
    if (!CopyPixels(decoded, picture)) return std::nullopt;
    return picture;
}

std::optional<Picture> LoadPictureResource(HINSTANCE instance, int resourceId) {
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // Any failing step gives no picture, the same result as a missing resource.
    if (!bytes) return std::nullopt;
    return DecodePicture({static_cast<const std::byte*>(bytes), SizeofResource(instance, found)});
}

void ClearColour(Picture& picture, Colour colour) {
    const std::uint32_t key = Opaque(colour);
    std::uint32_t* pixels = picture.Pixels();
    // Only exact matches become transparent. Pixels merely close to the colour keep their values.
    std::replace(pixels, pixels + static_cast<std::size_t>(picture.Width()) * picture.Height(), key, 0u);
}

Picture ScalePicture(const Picture& picture, int width, int height) {
    Picture scaled(width, height);
    Gdiplus::Bitmap source = WrapPixels(picture);
    Gdiplus::Bitmap target = WrapPixels(scaled);
    Gdiplus::Graphics graphics(&target);
    // SourceCopy stores the filtered pixels, alpha included, instead of blending them over the
    // zeroed target.
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    // Half offset treats pixel centres at .5, so the scaled image is not shifted by half a pixel.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // no fading towards the edges
    // The source rectangle is the original size in pixels and the destination is the new size, for
    // example 32×32 drawn into 48×48.
    graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0, picture.Width(), picture.Height(),
                       Gdiplus::UnitPixel, &attributes);
    return scaled;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y) {
    UniqueDc memory(CreateCompatibleDC(dc));
    // Declared after `memory`, so the bitmap is deselected before the memory DC is deleted.
    SelectedObject selected(memory.Get(), picture.Bitmap());
    // AC_SRC_ALPHA with constant alpha 255 uses each pixel's own premultiplied alpha, which is the
    // form that CopyPixels and ScalePicture produce.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, picture.Width(), picture.Height(), memory.Get(), 0, 0, picture.Width(), picture.Height(),
               blend);
}

}  // namespace setvora
