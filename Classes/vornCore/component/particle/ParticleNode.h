#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"

#include <optional>

namespace cc {

class ParticleGroup;
struct ParticleNodeEditorData;

/// The tag of the action that moves a node along its motion path.
inline constexpr int kMotionPathActionTag = 345;
/// The tag of a group that a particle event or a particle's death has made.
inline constexpr int kSpawnedGroupTag = 678;

/// The base of particle groups, layers and emitters. Each passes its colour and opacity on to its children.
class ParticleNode : public CreateT<ParticleNode, engine::Node> {
public:
    ParticleNode();

    /// Takes the name, place and z-order of a definition, joins `group`, and starts the definition's motion path.
    /// A `position` replaces the place, but not the start of the path.
    void setUp(const ParticleNodeEditorData& definition, ParticleGroup* group,
               std::optional<engine::Vec2> position = {});

    /// Where its motion path starts from.
    engine::Vec3 originPosition;
    /// The group beside which its events put new groups; a group's is itself, a sub-system has none.
    engine::WeakPtr<ParticleGroup> eventParent;

protected:
    /// Stops the running motion path, and runs the named one from its start.
    void restartMotionPath(const std::string& name);
    /// Marks the origin with a square, while the emitters' debug opacity is above 0.
    void addDebugSquare(engine::Color3B color, float side);
};

} // namespace cc
