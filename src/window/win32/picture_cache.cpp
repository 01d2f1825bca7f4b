/*
 * Decodes each resource picture once per key of resource id and mask flag, and keeps it. It also
 * keeps one set of copies scaled to a single DPI. Asking for a different DPI drops all earlier
 * scaled copies.
 */
#include "window/win32/picture_cache.h"

#include "window/win32/dpi.h"

namespace setvora {

PictureSource ResourcePictures(HINSTANCE instance) {
    return [instance](int resourceId) { return LoadPictureResource(instance, resourceId); };
}

const Picture* PictureCache::Source(Key key) {
    auto it = sources_.find(key);
    if (it == sources_.end()) {
        // An absent picture is cached as an empty optional too, so the source is asked only once
        // per key.
        std::optional<Picture> picture = source_(key.first);
        // The mask colour is cleared before any scaling, so bicubic filtering blends edges towards
        // transparency.
        if (picture && key.second) ClearColour(*picture, kMaskYellow);
        it = sources_.emplace(key, std::move(picture)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const Picture* PictureCache::Get(int resourceId, bool masked, int dpi) {
    const Key key{resourceId, masked};
    const Picture* source = Source(key);
    if (!source || dpi == kDesignDpi) return source;
    if (dpi != scaledDpi_) {
        scaled_.clear();
        scaledDpi_ = dpi;
    }
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // For example, a 32×32 source at 144 DPI becomes MulDiv(32, 144, 96) = 48, so 48×48.
        Picture scaled = ScalePicture(*source, ScaleToDpi(source->Width(), dpi), ScaleToDpi(source->Height(), dpi));
        it = scaled_.emplace(key, std::move(scaled)).first;
    }
    return &it->second;
}

}  // namespace setvora
