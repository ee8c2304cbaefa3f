#pragma once

#include "board/outside/Completion.h"
#include "engine/scene/Node.h"

namespace cc {
class Rig;
}

/// Something on the board that one skeleton draws. Without its skeleton, or an animation, it calls back at once. An
/// animation that another cuts short does not call back. Callbacks may be empty.
class RigTile : public engine::Node {
public:
    RigTile();
    ~RigTile() override;

protected:
    /// Only the first call loads a skeleton. False when there is none.
    bool loadRig(const std::string& skeleton);
    cc::Rig* getRig() const { return _rig; }

    void loop(const std::string& animation);
    void playOnce(const std::string& animation, Completion done = {});
    void playThenLoop(const std::string& animation, const std::string& idle, Completion done = {});

private:
    engine::RefPtr<cc::Rig> _rig;
    bool _loaded = false;
};
