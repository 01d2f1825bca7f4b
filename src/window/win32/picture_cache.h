#pragma once
// The pictures of the resources, decoded once and scaled to the window's DPI
// on first use; button pictures with their mask colour made transparent
// before scaling, so that no trace of it shows at the edges.

#include <windows.h>

#include <map>
#include <optional>
#include <utility>

#include "window/win32/pictures.h"

namespace setvora {

class PictureCache {
public:
    explicit PictureCache(HINSTANCE instance) : instance_(instance) {}

    // The picture of a resource at this DPI; none when the resource is missing.
    const Picture* Get(int resourceId, bool masked, int dpi);

private:
    using Key = std::pair<int, bool>;
    const Picture* Source(Key key);

    HINSTANCE instance_;
    std::map<Key, std::optional<Picture>> sources_;
    std::map<Key, Picture> scaled_;
    int scaledDpi_ = 0;
};

}  // namespace setvora
