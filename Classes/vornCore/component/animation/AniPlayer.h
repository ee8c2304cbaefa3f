#pragma once

#include "vornCore/component/animation/BaseAniPlayer.h"

namespace cc {

/// An animation of the editor's data, be it a frame clip or a skeleton. Callers place this node; the player that suits
/// the animation is its child, at its origin.
class AniPlayer : public engine::Node {
public:
    /// All give null when there is no player, or no such animation.
    static AniPlayer* create(BaseAniPlayer* player);
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(int aniID, int actionID, int sequenceID = 0, bool selfUpdate = true,
                             AniPlayState state = AniPlayState::Loop, AniPlayType type = AniPlayType::Forward);
    static AniPlayer* create(const std::string& name, int actionID, int sequenceID = 0, bool selfUpdate = true,
                             AniPlayState state = AniPlayState::Loop, AniPlayType type = AniPlayType::Forward);
    AniPlayer* clone(bool) const;

    /// Null after a reset to an animation that does not exist; everything below then does nothing.
    BaseAniPlayer* getPlayer() const { return _player; }
    virtual AniPlayerType getPlayerType() const;
    /// Plays another animation, with another kind of player if it needs one.
    void resetAnimation(const AnimationID& id);

    /// Called from inside the player's update or visit; post the removal of a node rather than doing it there.
    virtual void setPlayOverFunction(BaseAniPlayer::PlayOverFunction function);
    virtual void setCustomBlendFunc(const engine::BlendFunc& blend);
    /// A clip passes its image paths through `translatePath`; a skeleton puts on `skin`.
    void setCheckI18nFunc(BaseAniPlayer::I18nFunction translatePath, const std::string& skin = {});
    engine::Rect getCollisionBox() const;

    void update(float seconds) override;
    engine::Color3B getColor() const override;
    void setColor(engine::Color3B color) override;

private:
    void adopt(BaseAniPlayer* player);

    engine::RefPtr<BaseAniPlayer> _player;
};

} // namespace cc
