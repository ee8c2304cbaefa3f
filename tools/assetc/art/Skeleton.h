#pragma once

#include "tools/assetc/art/Page.h"

namespace assetc {

class Step;

/// Writes the skeleton file, the atlas and the extras file of an expanded <skeleton>. Returns the pictures it shows.
std::set<std::string> compileSkeleton(Step& step, const Element& skeleton, const Page& page);

} // namespace assetc
