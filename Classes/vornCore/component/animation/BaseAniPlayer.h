#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/editorData/AnimationData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cc {

enum class AniPlayerType : int32_t { None = 0, Clip = 1, Rig = 2 };

/// What the clip player and the skeletal player have in common. An operation that makes no sense for one of them does
/// nothing there.
class BaseAniPlayer : public engine::Node {
public:
    using KeyFrameBaseType = AnimationData::KeyFrameBaseType;
    /// Receives null from a clip player, and the completing track entry from a skeletal player.
    using PlayOverFunction = std::function<void(void*)>;
    using I18nFunction = std::function<std::string(const std::string&)>;
    using Polygon = std::vector<engine::Vec2>;

    /// Clip when the animation has an ".actor" file, else Rig when it has an extras file.
    static AniPlayerType getPlayerType(const AnimationID& id);

    /// The player that suits the animation. Null, and reported, when there is no such animation.
    static BaseAniPlayer* create(const AnimationID& id);
    static BaseAniPlayer* create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                 AniPlayType type);
    static BaseAniPlayer* create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);

    virtual AniPlayerType getPlayerType() const { return AniPlayerType::None; }
    virtual engine::ProgramState* getBaseGLProgramState() const { return nullptr; }
    void setGLProgramState(engine::ProgramState*) override {}
    virtual BaseAniPlayer* clone(bool) const { return nullptr; }

    // What plays.

    /// Restarts the current action.
    virtual void reset() {}
    virtual void resetAnimation(const AnimationID&) {}
    /// A skeletal player always restarts, and `Once` replaces its play-over function: set that afterwards.
    virtual void setPlayState(AniPlayState, bool /*restart*/) {}
    virtual void setPlayType(AniPlayType, bool /*restart*/) {}
    virtual void autoSetSequenceID() {}
    /// Starts an action; the current one only when forced.
    virtual void setActionID(int /*action*/, bool /*force*/, int /*track*/) {}
    virtual void setSequenceID(int) {}
    virtual void breakTrack(int) {}
    virtual int getActionCount() const { return 0; }
    virtual int getSequenceCount() const { return 0; }
    virtual int getSequenceCount(int /*action*/) const { return 0; }

    int getAniID() const { return _aniID; }
    int getActionID() const { return _actionID; }
    int getSequenceID() const { return _sequenceID; }
    AniPlayState getPlayState() const { return _state; }
    AniPlayType getPlayType() const { return _type; }
    /// Whether an action that plays once has ended.
    bool isOver() const { return _over; }
    virtual void setPlayOverFunction(PlayOverFunction function) { _playOver = std::move(function); }

    // How it plays.

    virtual void setSelfUpdate(bool selfUpdate);
    bool isSelfUpdate() const { return _selfUpdate; }
    /// Stops a player that is driven through `update` while its parent is hidden.
    void setPauseWhenHidden(bool pause) { _pauseWhenHidden = pause; }
    bool isPauseWhenHidden() const { return _pauseWhenHidden; }
    virtual void setEnablePlaySound(bool enable) { _enablePlaySound = enable; }
    /// Holds the animation where it is for a number of frames.
    virtual void setExDuration(int frames) { _exDuration = frames; }
    virtual void setPlayRate(float rate) { _playRate = rate; }
    virtual float getPlayRate() const { return _playRate; }

    // How it looks. A suit change draws one of a clip's images from an alternate file.

    virtual void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    virtual void setCustomBlendFunc(const engine::BlendFunc& blend) { _customBlend = blend; }
    virtual void setI18nFunc(I18nFunction translatePath, const std::string& /*skin*/)
    {
        _i18n = std::move(translatePath);
    }
    virtual int getSuitChangeID(int /*image*/) const { return 0; }
    virtual void setSuitChange(int /*image*/, int /*alternate*/) {}
    virtual void clearSuitChangeData() {}
    void setSuitChangeMap(const std::map<int, int>& suitChange) { _suitChange = suitChange; }

    // Key-frame data, of the current step or of the one given.

    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    int16_t getKeyFrameBaseData(KeyFrameBaseType type) const;
    int16_t getKeyFrameBaseData(int action, int step, KeyFrameBaseType type) const;
    int16_t getKeyFrameCustomData(int id) const;
    int16_t getKeyFrameCustomData(int action, int step, int id) const;
    engine::Rect getKeyFrameCustomZoneData(int id) const;
    engine::Rect getKeyFrameCustomZoneData(int action, int step, int id) const;
    bool isKeyFrameBaseDataExist(KeyFrameBaseType type) const;
    bool isKeyFrameBaseDataExist(int action, int step, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int id) const;
    bool isKeyFrameCustomDataExist(int action, int step, int id) const;
    bool isKeyFrameCustomZoneDataExist(int id) const;
    bool isKeyFrameCustomZoneDataExist(int action, int step, int id) const;

    // Boxes.

    virtual engine::Rect getAttackBox() const { return {}; }
    virtual engine::Rect getCollisionBox() const { return {}; }
    /// A skeleton's bounding boxes of that name (all, for an empty name), in the player's space.
    virtual std::vector<Polygon> getCollisionPolygons(const std::string& /*name*/) const { return {}; }
    virtual void setShowColAtkBoxRect(bool) {}
    virtual void setShowCustomZoneBox(int /*id*/, bool /*show*/, const engine::Color4F&) {}

protected:
    /// Where the key-frame data comes from; null for a player that has none.
    virtual const AnimationData* getKeyFrames() const { return nullptr; }
    bool isPausedByHiding() const;
    /// Sets over and calls the play-over function with null.
    void reportPlayOver();

    int _aniID = -1;
    int _actionID = 0;
    int _sequenceID = 0;
    int _exDuration = 0;
    AniPlayState _state = AniPlayState::Loop;
    AniPlayType _type = AniPlayType::Forward;
    float _playRate = 1;
    bool _selfUpdate = true;
    bool _flippedX = false;
    bool _enablePlaySound = true;
    bool _pauseWhenHidden = false;
    bool _over = false;
    bool _dirty = true; ///< The displayed step must be rebuilt.
    std::map<int, int> _suitChange;
    std::optional<engine::BlendFunc> _customBlend;
    PlayOverFunction _playOver;
    I18nFunction _i18n;
};

/// Hides a node at once and takes it from its parent on the next turn, when nothing is running inside it.
void retireNode(engine::Node* node);

} // namespace cc
