/*
 * Draws a picture as a grid of up to nine quads, so that only the middle row and column stretch
 * with the content size. The two axes are cut independently by sliceAxis(), and draw() pairs every
 * row with every column. Insets are stored unchecked and limited at each draw, against the picture
 * in use by then.
 */
#include "engine/scene/drawn/NineSliceSprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr size_t kSlices = 3;

/// A stretch of one axis of the picture, and where it is drawn.
struct Slice {
    float start = 0;
    float length = 0;
    float drawnStart = 0;
    float drawnLength = 0;
};

/// Cuts an axis into its two borders and the middle, less what lies outside the trimmed `picture` interval.
std::array<Slice, kSlices> sliceAxis(float original, float drawn, Vec2 borders, Vec2 picture)
{
    // The low border is served first and the high one gets what is left: borders of 20 and 20 on a
    // length of 30 become 20 and 10.
    const float low = std::clamp(borders[0], 0.f, original), high = std::clamp(borders[1], 0.f, original - low);
    const float shrink = low + high > drawn ? drawn / (low + high) : 1;
    const float cuts[] = {0, low, original - high, original};
    // With a length of 30 and borders of 10, drawing at 90 cuts at 0, 10, 80, 90. Drawing at 10
    // shrinks the borders by half and cuts at 0, 5, 5, 10, which leaves no middle.
    const float drawnCuts[] = {0, low * shrink, drawn - high * shrink, drawn};

    // A slice wholly outside the picture keeps its zeros, and draw() passes over it as empty.
    std::array<Slice, kSlices> slices;
    for (size_t i = 0; i < kSlices; ++i) {
        const float start = std::max(cuts[i], picture[0]), end = std::min(cuts[i + 1], picture[1]);
        const float length = cuts[i + 1] - cuts[i], drawnLength = drawnCuts[i + 1] - drawnCuts[i];
        if (start < end) {
            // The length is not zero here, as start < end lies within the slice. A picture trimmed
            // to begin at 4 turns an unshrunk first slice of 10 into 6 units drawn from 4, so the
            // trimmed margin stays blank.
            const float stretch = drawnLength / length;
            slices[i] = {start, end - start, drawnCuts[i] + (start - cuts[i]) * stretch, (end - start) * stretch};
        } else if (start == end && length == 0) {
            // Borders of 15 and 15 on a length of 30, drawn at 90, fill 15 to 75 from the single
            // line at 15.
            slices[i] = {start, 0, drawnCuts[i], drawnLength}; // borders that meet stretch the line between them
        }
    }
    return slices;
}

} // namespace

NineSliceSprite* NineSliceSprite::create()
{
    return makeAutoreleased<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& file)
{
    NineSliceSprite* sprite = create();
    // On failure the sprite is simply dropped, since the autorelease already accounts for it.
    return sprite->initWithFile(file) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    NineSliceSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name)
{
    NineSliceSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

Insets NineSliceSprite::getInsets() const
{
    if (_insets.left != 0 || _insets.top != 0 || _insets.right != 0 || _insets.bottom != 0)
        return _insets;
    const Size third = getOriginalSize() / kSlices;
    return {third.width, third.height, third.width, third.height};
}

void NineSliceSprite::setCapInsets(const Rect& centre)
{
    const Size& size = getOriginalSize();
    // The rectangle counts y downwards, so its least y is the top border. On a 30 by 30 picture,
    // origin (10, 12) and size 8 by 6 give left 10, top 12, right 12, bottom 12.
    _insets = centre == Rect() ? Insets()
                               : Insets{centre.getMinX(), centre.getMinY(), size.width - centre.getMaxX(),
                                        size.height - centre.getMaxY()};
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& transform)
{
    if (!_slicingEnabled)
        return Sprite::draw(renderer, transform);
    const Size original = getOriginalSize(), drawn = getContentSize();
    if (drawn.width <= 0 || drawn.height <= 0 || !shows(renderer, transform))
        return;

    const Insets insets = getInsets();
    const Rect picture = getPictureArea();
    const auto columns =
        sliceAxis(original.width, drawn.width, {insets.left, insets.right}, {picture.getMinX(), picture.getMaxX()});
    // Rows run upwards, so the bottom inset is the low border here.
    const auto rows =
        sliceAxis(original.height, drawn.height, {insets.bottom, insets.top}, {picture.getMinY(), picture.getMaxY()});

    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect area(column.drawnStart, row.drawnStart, column.drawnLength, row.drawnLength);
            if (area.isEmpty())
                continue;
            const Quad quad = makeQuad({column.start, row.start, column.length, row.length}, area);
            renderer.drawQuads(getMaterial(), {&quad, 1}, transform, getGlobalZOrder());
        }
    }
}

} // namespace engine
