/*
 * Reads lists of points from attributes and draws a smooth SVG path through them, with one cubic
 * curve for each pair of neighbours. The tangent at a point is parallel to the line between the
 * points beside it, so two curves meet there without a kink.
 */
#include "tools/assetc/markup/Curve.h"

#include "tools/assetc/markup/Scope.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

/// A handle's length, as a share of its segment's.
constexpr double kHandle = 0.36;

std::string text(Point point)
{
    return formatNumber(point.x) + " " + formatNumber(point.y);
}

/// `length` away from `point`, parallel to the line from `before` to `after`.
Point handle(Point before, Point point, Point after, double length)
{
    const double angle = std::atan2(after.y - before.y, after.x - before.x);
    return {point.x + length * std::cos(angle), point.y + length * std::sin(angle)};
}

} // namespace

std::vector<Point> readPoints(const Element& element, std::string_view key)
{
    std::vector<Point> points;
    for (const std::string& word : split(element.text(key))) {
        const std::vector<std::string> pair = split(word, ",");
        if (pair.size() != 2)
            element.fail(std::string(key) + ": \"" + word + "\" is not like \"x,y\"");
        points.push_back({element.toNumber(key, pair[0]), element.toNumber(key, pair[1])});
    }
    return points;
}

std::string curveThrough(const std::vector<Point>& points, bool closed)
{
    const int count = int(points.size());
    // Indexes from -1 to count + 1 are asked for. Of 4 points, -1 is point 3 when closed; when
    // open it is point 0, so the end point stands in for its missing neighbour.
    const auto at = [&](int i) { return points[size_t(closed ? (i + count) % count : std::clamp(i, 0, count - 1))]; };

    std::string path = "M" + text(at(0));
    // 4 points make 3 curves, or 4 when closed.
    for (int i = 0; i < count - !closed; ++i) {
        const Point from = at(i), to = at(i + 1);
        const double length = kHandle * std::hypot(to.x - from.x, to.y - from.y);
        // The negative length puts the second handle before `to`.
        path += "C" + text(handle(at(i - 1), from, to, length)) + " " + text(handle(from, to, at(i + 2), -length)) +
                " " + text(to);
    }
    return closed ? path + "Z" : path;
}

} // namespace assetc
