/*
 * Wraps one player in a node that callers can keep while the player beneath it is exchanged. The
 * create overloads all end in the one that takes a player, and most other calls are passed on to
 * it. When a reset changes the kind of player, the play-over function, blend function and colour
 * set on the old one are not carried over and must be set again.
 */
#include "vornCore/component/animation/AniPlayer.h"

namespace cc {

AniPlayer* AniPlayer::create(BaseAniPlayer* player)
{
    if (!player)
        return nullptr;

    auto* node = engine::makeAutoreleased<AniPlayer>();
    // Lets an opacity set on this node reach the player, which is its child.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    node->adopt(player);
    return node;
}

AniPlayer* AniPlayer::create(const AnimationID& id)
{
    return create(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                             AniPlayType type)
{
    return create(BaseAniPlayer::create(aniID, actionID, sequenceID, selfUpdate, state, type));
}

AniPlayer* AniPlayer::create(const std::string& name, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                             AniPlayType type)
{
    return create(BaseAniPlayer::create(name, actionID, sequenceID, selfUpdate, state, type));
}

AniPlayer* AniPlayer::clone(bool) const
{
    AniPlayer* copy = _player ? create(_player->clone(false)) : nullptr;
    if (copy) {
        // Scale and rotation belong to this node, so the player's clone cannot bring them. The
        // position is not copied.
        copy->setScale(getScaleX());
        copy->setRotation(getRotation());
    }
    return copy;
}

void AniPlayer::adopt(BaseAniPlayer* player)
{
    // Null is stored too, and marks that there is nothing to play.
    _player = player;
    if (player)
        addChild(player);
}

AniPlayerType AniPlayer::getPlayerType() const
{
    return _player ? _player->getPlayerType() : AniPlayerType::None;
}

void AniPlayer::resetAnimation(const AnimationID& id)
{
    // The same kind keeps its player object. For an animation without files the type is None, so
    // the player is retired and null adopted.
    if (_player && _player->getPlayerType() == BaseAniPlayer::getPlayerType(id))
        return _player->resetAnimation(id);

    // It goes on for a turn, hidden, and its end is no one's.
    if (_player)
        _player->setPlayOverFunction({});
    // Must precede `adopt`, which overwrites the pointer to the old player. Both are children of
    // this node until the next turn.
    retireNode(_player);
    adopt(BaseAniPlayer::create(id));
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunction function)
{
    if (_player)
        _player->setPlayOverFunction(std::move(function));
}

void AniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend)
{
    if (_player)
        _player->setCustomBlendFunc(blend);
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::I18nFunction translatePath, const std::string& skin)
{
    if (_player)
        _player->setI18nFunc(std::move(translatePath), skin);
}

engine::Rect AniPlayer::getCollisionBox() const
{
    // Given as the player reports it, without this node's position, scale or rotation.
    return _player ? _player->getCollisionBox() : engine::Rect();
}

void AniPlayer::update(float seconds)
{
    // Nothing in this class schedules the node, so whoever drives the animation by hand calls
    // this.
    if (_player)
        _player->update(seconds);
}

engine::Color3B AniPlayer::getColor() const
{
    return _player ? _player->getColor() : engine::Color3B::white();
}

void AniPlayer::setColor(engine::Color3B color)
{
    // The colour is kept by the player alone; one set while there is none is lost, and `getColor`
    // then gives white.
    if (_player)
        _player->setColor(color);
}

} // namespace cc
