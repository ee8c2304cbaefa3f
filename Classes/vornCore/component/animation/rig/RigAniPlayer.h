#pragma once

#include "vornCore/component/animation/BaseAniPlayer.h"

namespace engine::rig {
class SkeletonNode;
}

namespace cc {

class RigAnimationData;

/// Plays a skeleton as an animation player: action k is the k-th animation of its extras file. It has no skeleton while
/// it has had no action that the file lists: it then only stores what it is given.
///
/// An action that the file does not list plays nothing: the skeleton goes on showing what it showed, but reports none
/// of it, and when the action plays once it ends by itself in the first update of a later turn, once, as a clip's
/// unknown action ends at its next step.
class RigAniPlayer : public BaseAniPlayer {
public:
    /// Null without data. The sequence and the play type mean nothing to a skeleton.
    static RigAniPlayer* create(const AnimationID& id);
    static RigAniPlayer* create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                AniPlayType type);
    static RigAniPlayer* create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                AniPlayState state, AniPlayType type);
    using Node::init;
    bool init(std::shared_ptr<RigAnimationData> data, int actionID, AniPlayState state);
    BaseAniPlayer* clone(bool) const override;

    AniPlayerType getPlayerType() const override { return AniPlayerType::Rig; }
    engine::rig::SkeletonNode* getSkeletonNode() const { return _skeleton; }

    void reset() override;
    void resetAnimation(const AnimationID& id) override;
    void setPlayState(AniPlayState state, bool restart) override;
    void setActionID(int action, bool force, int track) override;
    int getActionCount() const override;
    void breakTrack(int track) override;
    /// A looping action calls it once a pass.
    void setPlayOverFunction(PlayOverFunction function) override;

    /// A skeleton always drives itself.
    void setSelfUpdate(bool selfUpdate) override { _selfUpdate = selfUpdate; }
    /// Freezes it for twice that many visits.
    void setExDuration(int frames) override;
    void setPlayRate(float rate) override;

    void setFlippedX(bool flipped) override;
    void setCustomBlendFunc(const engine::BlendFunc& blend) override;
    void setI18nFunc(I18nFunction, const std::string& skin) override;
    engine::Color3B getColor() const override;
    void setColor(engine::Color3B color) override;
    engine::ProgramState* getBaseGLProgramState() const override;
    void setGLProgramState(engine::ProgramState* state) override;

    engine::Rect getAttackBox() const override;
    engine::Rect getCollisionBox() const override;
    std::vector<Polygon> getCollisionPolygons(const std::string& name) const override;

    void onEnter() override;
    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;

private:
    static RigAniPlayer* createWithData(std::shared_ptr<RigAnimationData> data, const AnimationID& id);
    std::string getActionName() const;
    void buildSkeleton();
    void startAction(int track);
    /// Notes whether the file lists the current action, and the turn that asked for it.
    void noteWhetherListed();
    /// Lets the skeleton's completions reach the play-over function while the action is a listed one.
    void connectPlayOver();

    std::shared_ptr<RigAnimationData> _data;
    engine::RefPtr<engine::rig::SkeletonNode> _skeleton;
    bool _skeletonUpdateScheduled = true;
    /// The current action is one that the file does not list; `update` reports its end.
    bool _unlisted = false;
    uint64_t _askedInTurn = 0;
};

} // namespace cc
