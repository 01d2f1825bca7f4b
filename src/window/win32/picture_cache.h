#pragma once
// The pictures of the resources, decoded once and scaled to the window's DPI
// on first use; button pictures with their mask colour made transparent
// before scaling, so that no trace of it shows at the edges.

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "window/win32/pictures.h"

namespace setvora {

// Decodes the picture of a resource; none when there is no such resource.
using PictureSource = std::function<std::optional<Picture>(int resourceId)>;

// The pictures of a module's resources.
PictureSource ResourcePictures(HINSTANCE instance);

class PictureCache {
public:
    explicit PictureCache(PictureSource source) : source_(std::move(source)) {}

    // The picture of a resource at this DPI; none when the resource is missing.
    // Throws when the system refuses the memory for it.
    const Picture* Get(int resourceId, bool masked, int dpi);

private:
    using Key = std::pair<int, bool>;
    const Picture* Source(Key key);

    PictureSource source_;
    std::map<Key, std::optional<Picture>> sources_;
    std::map<Key, Picture> scaled_;
    int scaledDpi_ = 0;
};

}  // namespace setvora
