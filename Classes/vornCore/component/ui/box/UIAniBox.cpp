/*
 * Shows an animation player in a box, keeps it centred and scaled, and decides what follows when a
 * playback ends. Ends arrive through the player's play-over function, and setting a new one
 * replaces the listener before it. What an end sets off is posted to a later turn instead of
 * running inside the player's call. The counter _requests tells such a posted change whether a
 * newer request has started an animation meanwhile.
 */
#include "vornCore/component/ui/box/UIAniBox.h"

#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/TrackEntry.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/language/MultiLanguageManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAnimations.h"

#include <glm/common.hpp>
#include <memory>
#include <optional>
#include <utility>

namespace cc {
namespace {

using engine::Vec2;

/// One play-once request of a box. Its function hears the first end, when it has taken over, with what that end gave:
/// null from a clip, the finishing track entry from a skeleton, kept until then. It hears no other.
class PlayOnceRequest {
public:
    PlayOnceRequest(std::function<void(void*)> done, bool fromSkeleton)
        : _done(std::move(done)), _fromSkeleton(fromSkeleton)
    {
    }

    void end(void* entry)
    {
        // Closed before anything is reported, so a callback that brings about another end does not
        // enter itself again.
        if (std::exchange(_closed, true))
            return;
        if (_tookOver)
            report(entry);
        else
            _earlyEnd = hold(entry);
    }

    /// With nothing to play it ends at once, and what the player goes on playing is not its to hear.
    void endAtOnce() { end(nullptr); }

    void takeOver()
    {
        _tookOver = true;
        // The local variable owns the entry for the length of the report, after which it is
        // released.
        if (std::optional<std::shared_ptr<void>> early = std::exchange(_earlyEnd, std::nullopt))
            report(early->get());
    }

private:
    std::shared_ptr<void> hold(void* entry) const
    {
        // Shared ownership keeps the entry valid until takeOver, even if the skeleton drops it
        // before. An early end of a clip is stored as null.
        if (_fromSkeleton && entry)
            return static_cast<engine::rig::TrackEntry*>(entry)->shared_from_this();
        return nullptr;
    }

    void report(void* entry) const
    {
        if (_done)
            _done(entry);
    }

    std::function<void(void*)> _done;
    bool _fromSkeleton;
    bool _tookOver = false;
    bool _closed = false;
    // Empty means that no end came before the takeover. A null pointer inside means that one came
    // with nothing to hand on, and that still has to be reported.
    std::optional<std::shared_ptr<void>> _earlyEnd;
};

// Positions in the control data, 3 to 8 in this order. They hold for this control only: position 3
// is a colour here but the press action in UIButton, which therefore passes fromData as false.
enum Value { kColor = 3, kTouchMode, kOutsideAction, kPlayMode, kColorFillsScreen, kLanguageImages };

constexpr const char* kWhiteTextureKey = "/vorn_4x4_white_image";
constexpr int kWhiteTextureSide = 4;
constexpr float kScreenFillingScale = 10000;
constexpr float kFullPercent = 100;

Vec2 scalePercentOf(const LayoutValues& layout)
{
    return {layout[FormDataType::ScaleXPercent], layout[FormDataType::ScaleYPercent]};
}

} // namespace

UIAniBox::UIAniBox(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initWith(form, element, data, true);
}

void UIAniBox::initWith(const std::string& form, const std::string& element, const UISourceControlData& data,
                        bool fromData)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    // Has to be known before buildAnimation, because adoptPlayer reads it when the player arrives.
    if (fromData)
        _languageImages = values.flag(kLanguageImages);
    buildAnimation(getLayoutValues());

    if (fromData) {
        // Comes after buildAnimation, since the play mode is applied to the player that it made.
        _playMode = PlayMode(values.integer(kPlayMode));
        setAniplayerPlayerState();
        // Four zeros mean no block. A block without a kColorFillsScreen value fills the screen.
        if (const engine::Color4B color = values.color(kColor); color != engine::Color4B(0, 0, 0, 0))
            addColorBlock(color, !values.has(kColorFillsScreen) || values.flag(kColorFillsScreen));
        listenAsTouchArea(AreaTouchMode(values.integer(kTouchMode)), values.integer(kOutsideAction));
    }
    applyCommonValues(values);
}

void UIAniBox::initWith(int formIndex, int elementIndex)
{
    const LayoutValues layout(formIndex, elementIndex);
    initFromLayout(layout);
    buildAnimation(layout);
}

void UIAniBox::buildAnimation(const LayoutValues& layout)
{
    _animations = {toAnimationID(layout.firstAnimation()), toAnimationID(layout.secondAnimation()),
                   toAnimationID(layout.thirdAnimation())};
    // Kept separately because toAnimationID leaves the sequence out.
    _secondSequence = layout.secondAnimation().sequence;
    adoptPlayer(addLayoutPlayer(*this, layout.firstAnimation()));
    scaleContent(scalePercentOf(layout));
}

void UIAniBox::adoptPlayer(AniPlayer* player)
{
    _player = player;
    if (player && _languageImages)
        player->setCheckI18nFunc([](const std::string& path) {
            return MultiLanguageManager::getInstance().getCurrentLanguageFontPath(path);
        });
    // The box may have been hidden while it had no player, and setVisible reaches only a player
    // that exists.
    if (player)
        player->setVisible(isVisible());
    centerContent();
}

void UIAniBox::addColorBlock(engine::Color4B color, bool fillsScreen)
{
    engine::Image white(kWhiteTextureSide, kWhiteTextureSide, engine::Color4B());
    _colorBlock = engine::Sprite::createWithTexture(
        engine::TextureCache::getInstance().addImage(std::move(white), kWhiteTextureKey));
    _colorBlock->setColor(color.rgb());
    _colorBlock->setOpacity(color.a);

    // A side that spans the design screen has to span every real one.
    const auto scaleFor = [&](float side, float designSide) {
        // If the block does not fill the screen, a side of 200 gives 200 / 4 = 50, and the
        // texture's 4 pixels times 50 are 200 again. Each side is judged alone, so a box of full
        // width and small height becomes a band across the screen.
        return fillsScreen || side >= designSide ? kScreenFillingScale : side / kWhiteTextureSide;
    };
    const engine::Size size = getContentSize(), design = GlobleConfig::getInstance().screenSize;
    _colorBlock->setScale(scaleFor(size.width, design.width), scaleFor(size.height, design.height));
    // The negative z-order puts the colour behind the player.
    addChild(_colorBlock, -1);
}

void UIAniBox::scaleContent(Vec2 percent)
{
    // Each axis is set only if it differs from 100, so 100 leaves the scale that the player has,
    // while 150 sets 1.5.
    if (_player && percent.x != kFullPercent)
        _player->setScaleX(percent.x / kFullPercent);
    if (_player && percent.y != kFullPercent)
        _player->setScaleY(percent.y / kFullPercent);
}

void UIAniBox::centerContent()
{
    for (engine::Node* content : {static_cast<engine::Node*>(_player), _colorBlock.get()})
        if (content)
            content->setPosition(getTouchRect().getCenter());
}

void UIAniBox::setAnchorType(UIAnchorType type)
{
    placeByAnchorType(type);
    centerContent();
}

// Adapts the box to the real screen: Move only shifts it, the two resizing modes also change its
// size and its player's scale, and in other modes it stays as it was built.
void UIAniBox::onFormReadyLogic()
{
    const LayoutValues& layout = getLayoutValues();
    const RectMode mode = layout.rectMode();
    const bool resizes = mode == RectMode::Resize || mode == RectMode::ResizeEvenly;
    if (!resizes && mode != RectMode::Move)
        return;

    setLayoutRect(layout.adaptedRect());
    placeAtWorldPoint(Tools::ConvertPointFromGL(getAnchorInLayout()));
    if (resizes) {
        setContentSize(getLayoutRect().size);
        // Cut to whole percents: a product of 112.5 becomes 112, which is a scale of 1.12.
        scaleContent(glm::trunc(UIManager::getInstance().getScreenFactors() * scalePercentOf(layout)));
        centerContent();
    }
}

void UIAniBox::setAnimationID(const AnimationID& id)
{
    if (!isPlayable(id))
        return;
    // A box whose layout names no animation gets its player here, on the first valid request.
    if (_player)
        _player->resetAnimation(id);
    else
        adoptPlayer(addPlayer(*this, AniPlayer::create(id)));
}

void UIAniBox::setAnimationID(const std::string& file, int action, int sequence, bool selfUpdate, AniPlayState state)
{
    setAnimationID(
        {SceneCommonDataManager::getInstance().getClassIDByAniFileName(file), action, sequence, selfUpdate, state});
}

const AnimationID& UIAniBox::getAnimationIdByEditorAniId(EditorAniID id) const
{
    return orEmpty(elementAt(_animations, int(id)));
}

// Works on a copy of the record, so the requested state does not stay in _animations. A record
// that cannot be played leaves the player showing what it had.
void UIAniBox::setAnimationIDByEditorAniID(EditorAniID id, AniPlayState state, std::function<void(void*)> done)
{
    AnimationID animation = getAnimationIdByEditorAniId(id);
    animation.state = state;
    if (!_player)
        return;
    const bool playable = isPlayable(animation);
    if (playable) {
        ++_requests; // a second animation still to come is no longer wanted
        _player->resetAnimation(animation);
    }
    if (state != AniPlayState::Once) {
        // Nor is any function before: a skeleton's loop would report each round to it, where a clip's reports none.
        if (playable)
            _player->setPlayOverFunction({});
        return;
    }
    // From now on an end is this request's, and the function before it hears no more; it may be the caller, but the
    // players call a copy. `done` takes over on the next turn: an end before then reaches it on that turn.
    auto request = std::make_shared<PlayOnceRequest>(std::move(done), _player->getPlayerType() == AniPlayerType::Rig);
    // The lambda and the posted call share the request, so it lives until both have let go of it.
    _player->setPlayOverFunction([request](void* entry) { request->end(entry); });
    // Closes the request now, so a later end of the animation still running is ignored, and
    // takeOver reports null on its turn.
    if (!playable)
        request->endAtOnce();
    engine::post(this, [request] { request->takeOver(); });
}

void UIAniBox::reset()
{
    if (!_player)
        return;
    _player->setPlayOverFunction({});
    setAnimationID(getAnimationIdByEditorAniId(EditorAniID::First));
    // The first record asks for a loop, so the play mode has to be applied again after the
    // restart.
    setAniplayerPlayerState();
}

void UIAniBox::setAniplayerPlayerState()
{
    BaseAniPlayer* player = getBasePlayer();
    // The modes acted on are 0 to 3. Untouched, or a number from the data outside that range,
    // leaves the player in the state it was built with.
    if (!player || _playMode < PlayMode::Loop || _playMode >= PlayMode::Untouched)
        return;
    player->setPlayState(_playMode == PlayMode::Loop ? AniPlayState::Loop : AniPlayState::Once, true);
    if (_playMode >= PlayMode::OnceThenLoop)
        player->setPlayOverFunction(engine::guarded(this, [this](void*) {
            // Captures the count at the moment the first animation ends. If it was 3 and a request
            // starts an animation before this runs, the count is 4 and the second animation stays
            // away.
            engine::post(this, [this, requests = _requests] {
                if (requests == _requests)
                    playSecondAnimation();
            });
        }));
}

void UIAniBox::playSecondAnimation()
{
    AnimationID second = getAnimationIdByEditorAniId(EditorAniID::Second);
    // A layout without a sequence has -1 here and starts from 0.
    second.sequenceID = std::max(_secondSequence, 0);
    second.state = _playMode == PlayMode::OnceThenLoop ? AniPlayState::Loop : AniPlayState::Once;
    // Otherwise the end of the second animation would call the same function and start it once
    // more.
    _player->setPlayOverFunction({});
    setAnimationID(second);
}

// Works on a player passed in without adopting it; the box keeps its own.
float UIAniBox::resizeAniplayerByCollisionBox(AniPlayer* player)
{
    if (!player)
        player = _player;
    const engine::Rect box = player ? player->getCollisionBox() : engine::Rect();
    // Also keeps the division below from a zero side.
    if (box.isEmpty())
        return 0;
    // A box of 200 by 100 and a collision box of 50 by 50 give scales of 4 and 2, and 4 is
    // returned.
    const Vec2 scale = getContentSize().toVec2() / box.size.toVec2();
    player->setScale(scale.x, scale.y);
    return scale.x;
}

void UIAniBox::setVisible(bool visible)
{
    UIBase::setVisible(visible);
    if (_player)
        _player->setVisible(visible);
    BaseAniPlayer* player = getBasePlayer();
    // Over is the state in which addLayoutPlayer builds a player for a still frame, and a reset
    // would take it off that frame. Other players are reset by any call with true, even if the box
    // was visible already, unless _restartOnShow is off.
    const bool holdsFrame = player && player->getPlayState() == AniPlayState::Over;
    if (player && visible && _restartOnShow && !holdsFrame)
        player->reset();
}

engine::ProgramState* UIAniBox::getBaseGLProgramState() const
{
    return getBasePlayer() ? getBasePlayer()->getBaseGLProgramState() : nullptr;
}

} // namespace cc
