#pragma once

#include "tools/assetc/art/Picture.h"

#include <map>
#include <set>

namespace assetc {

/// The texture that the sheets and skeletons of one pack share.
struct Page {
    std::string path;
    double pixelsPerUnit = 1;
    std::map<std::string, Picture> pictures;
    int width = 0, height = 0; ///< in pixels, once it is packed
};

/// The property list of a sprite sheet, at the top of the resources, with these pictures of the page as its frames.
std::string writeSheet(const Page& page, const std::vector<std::string>& frames);
/// A skeleton's atlas, with these pictures of the page as its regions.
std::string writeAtlas(const Page& page, const std::set<std::string>& regions);

} // namespace assetc
