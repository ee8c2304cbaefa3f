#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/particle/emitter/EmitterState.h"

namespace cc {

/// Shows an editor where an emitter's particles are born: in grey at the previewed moment, in red at the present one.
class CreateZoneDisplay {
public:
    static constexpr int kTag = 100;

    /// Replaces the shapes, which are children of `emitter`.
    void rebuild(engine::Node& emitter, const EmitterState& state);
    /// Fits the shapes to the curves at the two times of the emitter's clock.
    void update(EmitterState& state, float previewTime, float time, bool visible);

private:
    struct Shape {
        engine::RefPtr<engine::Node> node;
        bool isPreview;
        TimeLineType width;
        TimeLineType height;
    };

    std::vector<Shape> _shapes;
};

} // namespace cc
