#pragma once

#include "vornCore/component/animation/BaseAniPlayer.h"
#include "vornCore/component/animation/clip/ClipOutlines.h"

namespace engine {
class Texture2D;
}

namespace cc {

class SpriteEx;

/// Plays a frame clip on a pool of child sprites. It counts time in animation calls: one for each visit while it
/// updates itself, else one for each `update` from outside. The play rate has no effect on it.
class ClipAniPlayer : public BaseAniPlayer {
public:
    /// Linear filtering for the clips' textures, rather than nearest.
    /// Nothing in the game changes it.
    static inline bool sUseAntialiasTextures_ = true;

    /// Null without data. Playback begins at the action's start, whatever the sequence.
    static ClipAniPlayer* create(const AnimationID& id);
    static ClipAniPlayer* create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static ClipAniPlayer* create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    BaseAniPlayer* clone(bool) const override;

    AniPlayerType getPlayerType() const override { return AniPlayerType::Clip; }
    /// Replaces all children by a pool that fits the busiest frame, and the outlines that are shown.
    void initAllPlayerAniChildren();

    void reset() override;
    /// A change to another file takes place on the next turn.
    void resetAnimation(const AnimationID& id) override;
    void setPlayState(AniPlayState state, bool restart) override;
    void setPlayType(AniPlayType type, bool restart) override;
    void autoSetSequenceID() override;
    void setActionID(int action, bool force, int track) override;
    void setSequenceID(int step) override;
    int getActionCount() const override { return int(_data->actions.size()); }
    int getSequenceCount() const override { return getSequenceCount(_actionID); }
    int getSequenceCount(int action) const override { return _data->getStepCount(action); }
    int getAnimationCallCount() const { return _callCount; }

    /// -1 for none. Changes show from the next step on.
    int getSuitChangeID(int image) const override;
    void setSuitChange(int image, int alternate) override;
    void clearSuitChangeData() override { _suitChange.clear(); }

    bool isKeyFrameDataNeedToDeal() const override;
    engine::Rect getAttackBox() const override { return _data->getAttackBox(_actionID, _sequenceID); }
    engine::Rect getCollisionBox() const override { return _data->getCollisionBox(_actionID, _sequenceID); }
    void setShowColAtkBoxRect(bool show) override { setShowColAtkBoxRect(show, false); }
    void setShowColAtkBoxRect(bool show, bool renew) { _outlines.showBoxes(show, renew); }
    void setShowCustomZoneBox(int id, bool show, const engine::Color4F& color) override;

    /// These go to every sprite of the pool. A null state, or a shader that does not exist, changes nothing.
    void setGLProgramState(engine::ProgramState* state) override;
    void setUseCustomFSHShader(const std::string& name);
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, engine::Vec2 value);
    void setUniformVec3(const std::string& name, engine::Vec3 value);
    void setUniformVec4(const std::string& name, engine::Vec4 value);
    void setUniformMat4(const std::string& name, const engine::Mat4& value);
    void setUniformTexture(const std::string& name, engine::Texture2D* value);

    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;

private:
    explicit ClipAniPlayer(std::shared_ptr<const AnimationData> data) : _data(std::move(data)) {}
    static ClipAniPlayer* createWithData(std::shared_ptr<const AnimationData> data, const AnimationID& id);
    const AnimationData* getKeyFrames() const override { return _data.get(); }
    void start(const AnimationID& id);
    void changed(bool restart);

    /// A self-updating clip advances as it is drawn, but a host that has fallen behind does not draw every step.
    void makeUpForUndrawnStep();
    bool wouldBeVisited() const;
    void runAnimationCall();
    void advance();
    void stepBy(int direction);

    void rebuildSprites();
    void showModule(SpriteEx& sprite, const AnimationData::FrameModule& placed);
    std::string getImagePath(int image) const;

    std::shared_ptr<const AnimationData> _data;
    std::vector<engine::RefPtr<SpriteEx>> _sprites;
    ClipOutlines _outlines{*this};
    std::string _customShaderName;
    engine::RefPtr<engine::ProgramState> _spriteProgramState; ///< Shared by the pool; null for the standard program.
    engine::Lifetime _pendingReset;
    bool _resetPending = false; ///< Another file's animation starts on the next turn.
    float _timer = 0;           ///< Animation calls spent in the current step.
    int _callCount = 0;
    uint16_t _maskLastSeen = getCameraMask(); ///< One for which there is known to be a camera.
    std::optional<uint64_t> _undrawnStep;     ///< The director's step in which it was last updated, until it is drawn.
};

} // namespace cc
