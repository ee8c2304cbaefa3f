// What the board, its view and the guides ask of the screen during play.
#include "screens/game/UIFormGame.h"

#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/drawn/RibbonTrail.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/panels/LevelTargetPanel.h"
#include "world_map/panels/RabbitHat.h"
#include "world_map/panels/ScoreLabel.h"
#include "world_map/panels/ScoreProgressBar.h"

using namespace engine;

namespace vorn {
namespace {

constexpr const char* kFewMovesLabel = "tb1";
constexpr const char* kManyMovesLabel = "tb8";
constexpr const char* kMoveEffectHolder = "or5";
constexpr int kFewMoves = 5;
constexpr int kMoveEffectTag = 999;
constexpr float kAddMovesDelay = 0.6f;
constexpr int kShuffleBannerZ = 1000;

constexpr float kStreakFadeSeconds = 1;
constexpr float kStreakMinSegment = 3;
constexpr float kStreakWidth = 40;
constexpr float kStreakFlightSeconds = 0.3f;

} // namespace

// Switches the pause button and the board together and remembers the state for
// isPlayerKeptWaiting. setbtSettingPauseEnable alone leaves that memory unchanged.
void UIFormGame::setAllTouchEnable(bool enabled)
{
    _touchesEnabled = enabled;
    setbtSettingPauseEnable(enabled);
    _boardView->setTouchEnable(enabled);
}

bool UIFormGame::isPlayerKeptWaiting() const
{
    return !_touchesEnabled || cc::UIManager::getInstance().isPopUpFormExit();
}

void UIFormGame::setbtSettingPauseEnable(bool enabled)
{
    if (cc::UIBase* button = findElement("bt1"))
        button->setEnableUserTouch(enabled);
}

void UIFormGame::refreshScore()
{
    _scoreBar->setScore(board().score);
}

// Both labels get the number but only one is visible: 5 shows the first, 6 the second. A count
// that rises again, say from 2 to 7 after a continue, swaps them back. Timed levels pass seconds
// through here too.
void UIFormGame::showRemainStepsBlock(int count)
{
    const auto show = [&](const char* name, bool visible) {
        if (auto* label = findElement<cc::UILabelBase>(name)) {
            label->setString(count);
            label->setVisible(visible);
        }
    };
    show(kFewMovesLabel, count <= kFewMoves);
    show(kManyMovesLabel, count > kFewMoves);
}

void UIFormGame::setTargetNumber(OrderKey target, int remaining, Vec2 from, int extra)
{
    _targetPanel->setTargetNumber(toInt(target.kind), target.subKind, remaining, from, this, extra);
}

void UIFormGame::clearBlackBottom()
{
    cc::UIManager::getInstance().removePopUpFormByName("item_use");
    _boardView->setLocalZOrder(kBoardZ);
    // Posted, so the button comes on only after the present call has finished. A replay in between
    // drops it.
    post(_run, [this] { setbtSettingPauseEnable(true); });
}

void UIFormGame::playBanner(const std::string& skeleton, const std::string& animation, const std::string& particles,
                            Vec2 position, Completion done)
{
    cc::Rig* banner = effects::addRig(this, skeleton, kEffectZ, position);
    // The particles are children of the banner, behind it at -1, and so leave the scene together
    // with it.
    effects::addParticles(banner, particles, -1);
    effects::playAndRemove(banner, animation, std::move(done));
}

void UIFormGame::showComboBanner(std::string_view animation, std::string_view particles)
{
    playBanner("combo", std::string(animation), std::string(particles), effects::getScreenCenter());
}

void UIFormGame::playRefreshEffect()
{
    // At 1000 this banner lies under those of playBanner and the bonus streaks, which use
    // kEffectZ.
    effects::playAndRemove(effects::addRig(this, "combo", kShuffleBannerZ, effects::getScreenCenter()), "shuffling");
    effects::playSound("sounds/shuffing.mp3");
}

// Places particles just above the many-moves label, whether or not that label is the visible one.
// Its position is used unchanged inside the holder, so the layout has to give both the same
// coordinate space. Null without the label.
Node* UIFormGame::addMoveParticles(const std::string& group)
{
    const Node* counter = findElement(kManyMovesLabel);
    if (!counter)
        return nullptr;
    return effects::addParticles(findElement(kMoveEffectHolder), group, counter->getLocalZOrder() + 1,
                                 counter->getPosition());
}

void UIFormGame::playAddMoveEffect()
{
    effects::runAfter(this, kAddMovesDelay, guarded(_run, [this] { addMoveParticles("vesk_fh_bushu"); }));
}

void UIFormGame::setMoveEffect()
{
    // The tag is how removeMoveEffect finds these particles again. Those of playAddMoveEffect
    // carry none and are not touched by it.
    if (Node* particles = addMoveParticles("add_moves"))
        particles->setTag(kMoveEffectTag);
}

void UIFormGame::removeMoveEffect()
{
    if (Node* holder = findElement(kMoveEffectHolder))
        holder->removeChildByTag(kMoveEffectTag);
}

// `done` is called even when the streak cannot be shown, so a board waiting for it is not left
// hanging.
void UIFormGame::playBonusStepAnimation(IntCoord cell, Completion done)
{
    const Node* counter = findElement(kFewMovesLabel);
    Node* streak =
        RibbonTrail::create(kStreakFadeSeconds, kStreakMinSegment, kStreakWidth, Color3B(), "img/move_motion.png");
    if (!counter || !streak)
        return effects::notify(done);

    // The label sits deeper in the layout, so its corner goes through world space into this form's
    // space. The place is set before the streak joins the scene, so that the ribbon begins at the
    // counter.
    streak->setPosition(convertToNodeSpace(counter->convertToWorldSpace({0, 0})));
    addChild(streak, kEffectZ);
    // The flight takes 0.3 seconds, then `done` runs, then the streak goes. Only the call is
    // guarded: after a replay the streak still removes itself, but the new run hears nothing of
    // it.
    streak->runAction(act::sequence({act::moveTo(kStreakFlightSeconds, convertToNodeSpace(convertIntCoordToPos(cell))),
                                     act::call(guarded(_run, [done = std::move(done)] { effects::notify(done); })),
                                     act::removeSelf()}));
}

Vec2 UIFormGame::convertIntCoordToPos(IntCoord cell) const
{
    return board().getGameItemWorldPosInView(cell);
}

IntCoord UIFormGame::covertPosToIntCoord(Vec2 point) const
{
    return _boardView->touchAt(point);
}

// Goes to the view without looking at `_touchesEnabled`, because the guide that startPlay opens
// runs before touches are switched on.
void UIFormGame::handleTouchBegin(Vec2 point)
{
    _boardView->handleTouchBegin(point);
}

void UIFormGame::handleTouchMove(Vec2 point)
{
    _boardView->handleTouchMove(point);
}

void UIFormGame::handleTouchEnd(Vec2 point)
{
    _boardView->handleTouchEnd(point);
}

void UIFormGame::setBoardScale(float scale)
{
    // Kept in GameData, where the guides read it to size the holes over cells.
    GameData::getInstance().boardScale = scale;
}

IngredientHat* UIFormGame::createRabbitHat()
{
    return RabbitHat::create();
}

FloatingLabel* UIFormGame::createScoreLabel(GameItemType type, AnimalTypeConfig color)
{
    return ScoreLabel::create(type, color);
}

} // namespace vorn
