#pragma once

#include "tools/assetc/markup/Element.h"

namespace assetc {

struct Point {
    double x = 0, y = 0;
};

/// An attribute like "10,20 30,40".
std::vector<Point> readPoints(const Element& element, std::string_view key);

/// The SVG path of a smooth line through two or more points.
std::string curveThrough(const std::vector<Point>& points, bool closed);

} // namespace assetc
