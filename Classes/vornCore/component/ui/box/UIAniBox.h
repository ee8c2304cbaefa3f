#pragma once

#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Shows an animation in the centre of its rectangle, and can be a block of colour and a simple touch area.
class UIAniBox : public CreateSimpleT<UIAniBox, UIBase> {
public:
    /// The three animations of its layout values.
    enum class EditorAniID { First, Second, Third };

    UIAniBox() = default;
    UIAniBox(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// Without `fromData` only the common control values are read, for controls that give the others other meanings.
    void initWith(const std::string& form, const std::string& element, const UISourceControlData& data, bool fromData);
    /// Animation, z-order and rectangle only.
    void initWith(int formIndex, int elementIndex);

    /// Null while it has no animation.
    AniPlayer* getAniPlayer() const { return _player; }
    /// The player inside that, or null.
    BaseAniPlayer* getBasePlayer() const { return _player ? _player->getPlayer() : nullptr; }

    /// Ignored without a file or an action.
    void setAnimationID(const AnimationID& id);
    void setAnimationID(const std::string& file, int action, int sequence, bool selfUpdate, AniPlayState state);
    /// `done` is for an animation that plays once, and hears its end once: it takes over on the next turn, and an end
    /// before then reaches it on that turn, with the same argument. A record without an animation ends at once. Any
    /// request that starts an animation, whatever its state, ends what came before: the function before it hears
    /// nothing more, and a second animation that the play mode had still to start stays away.
    void setAnimationIDByEditorAniID(EditorAniID id, AniPlayState state, std::function<void(void*)> done = {});
    const AnimationID& getAnimationIdByEditorAniId(EditorAniID id) const;

    /// Starts the first animation again, in the box's play mode.
    void reset();
    void setAniplayerPlayerState();
    /// Stretches the player's collision box (null: of its own player) over the box. Gives the x scale, or 0 when there
    /// is nothing to stretch.
    float resizeAniplayerByCollisionBox(AniPlayer* player = nullptr);
    void setRestartOnShow(bool restart) { _restartOnShow = restart; }

    void setVisible(bool visible) override;
    void setAnchorType(UIAnchorType type) override;
    void onFormReadyLogic() override;
    engine::ProgramState* getBaseGLProgramState() const override;

protected:
    /// Makes the player that is built next load the current language's pictures.
    void setLanguageImages(bool enabled) { _languageImages = enabled; }
    void adoptPlayer(AniPlayer* player);

private:
    enum class PlayMode { Loop, Once, OnceThenLoop, OnceThenOnce, Untouched };

    void buildAnimation(const LayoutValues& layout);
    void addColorBlock(engine::Color4B color, bool fillsScreen);
    void scaleContent(engine::Vec2 percent);
    void centerContent();
    void playSecondAnimation();

    engine::RefPtr<AniPlayer> _player;
    engine::RefPtr<engine::Node> _colorBlock;
    std::array<AnimationID, 3> _animations;
    int _secondSequence = -1;
    PlayMode _playMode = PlayMode::Loop;
    /// Counts the editor animations that requests have started, to which a pending change to the second one gives way.
    unsigned _requests = 0;
    bool _languageImages = false;
    bool _restartOnShow = true;
};

} // namespace cc
