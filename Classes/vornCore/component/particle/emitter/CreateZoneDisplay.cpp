/*
 * Draws an emitter's birth area as child nodes, in pairs of a preview shape and a current one.
 * Rebuilding fixes the form of the shapes and the curves that they follow, while updating only
 * reads those curves and rescales the nodes. A change of emitter mode or zone shape therefore
 * shows only after a rebuild.
 */
#include "vornCore/component/particle/emitter/CreateZoneDisplay.h"

#include "engine/scene/drawn/DrawNode.h"

namespace cc {
namespace {

// The size before scaling, a full width in gravity mode and a radius otherwise. A curve value of
// 250 becomes a scale of 2.5.
constexpr float kDrawnSide = 100;
// Keeps a shape visible when its curve is at 0 or below.
constexpr float kLeastScale = 0.03f;
constexpr int kPreviewZ = 100;
constexpr int kCurrentZ = 101;
constexpr engine::Color4F kPreviewColor{0.7f, 0.7f, 0.7f, 0.4f};
constexpr engine::Color4F kCurrentColor{0.7f, 0, 0, 0.4f};

engine::DrawNode* drawZone(const EmitterState& state, engine::Color4F color)
{
    auto* node = engine::DrawNode::create();
    if (!state.isGravityMode())
        node->drawCircle({}, kDrawnSide, color);
    else if (state.record->createZoneShape == CreateZoneShape::Ellipse)
        node->drawSolidCircle({}, kDrawnSide / 2, color);
    else if (state.record->createZoneShape == CreateZoneShape::Rectangle)
        node->drawSolidRect(engine::Vec2(-kDrawnSide / 2), engine::Vec2(kDrawnSide / 2), color);
    return node;
}

} // namespace

void CreateZoneDisplay::rebuild(engine::Node& emitter, const EmitterState& state)
{
    // The list is emptied first, and the temporary holds its references until the loop ends, so a
    // node outlives its own removal.
    for (const Shape& shape : std::exchange(_shapes, {}))
        shape.node->removeFromParent();

    const auto addPair = [&](TimeLineType width, TimeLineType height) {
        for (const bool isPreview : {true, false}) {
            auto* node = drawZone(state, isPreview ? kPreviewColor : kCurrentColor);
            emitter.addChild(node, isPreview ? kPreviewZ : kCurrentZ, kTag);
            _shapes.push_back({node, isPreview, width, height});
        }
    };
    if (state.isGravityMode()) {
        addPair(TimeLineType::ZoneWidth, TimeLineType::ZoneHeight);
    } else {
        // Both axes follow the same radius curve, which keeps the circle round.
        addPair(TimeLineType::StartRadius, TimeLineType::StartRadius);
        addPair(TimeLineType::EndRadius, TimeLineType::EndRadius);
    }
}

void CreateZoneDisplay::update(EmitterState& state, float previewTime, float time, bool visible)
{
    for (const Shape& shape : _shapes) {
        const auto scaleOf = [&](TimeLineType type) {
            const float value = state.curves.at(type, shape.isPreview ? previewTime : time, state.options.duration);
            return value > 0 ? value / kDrawnSide : kLeastScale;
        };
        shape.node->setScale(scaleOf(shape.width), scaleOf(shape.height));
        shape.node->setVisible(visible);
    }
}

} // namespace cc
