/*
 * Turns a score into a moving fill. `init` keeps the three star scores, `reset` builds a bar whose
 * segments end at them, and `setScore` runs that bar from the percentage it shows to the new one.
 * Each segment carries a callback to `lightStar`, so the stars follow the fill and not the score
 * itself. `setScore` and `getPercentage` use the bar directly, so it has to be built first.
 */
#include "world_map/panels/ScoreProgressBar.h"

#include "board_view/motion/MultiProgressFromTo.h"
#include "board_view/motion/MultiProgressTimer.h"
#include "engine/scene/drawn/Sprite.h"
#include "screens/Effects.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelFNT.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::array kStars{"or15", "or16", "or17"};
constexpr std::array kSegments{"img/bar_1.png", "img/bar_2.png", "img/bar_3.png"};
constexpr float kFull = 100;
constexpr float kPercentPerSecond = 50;

} // namespace

ScoreProgressBar* ScoreProgressBar::create(int first, int second, int third)
{
    return makeInitialised<ScoreProgressBar>(first, second, third);
}

ScoreProgressBar::ScoreProgressBar()
{
    _control = cc::UIManager::getInstance().createUIControlByName("battleui", "or18", true);
    if (!_control)
        _control = cc::UIBase::create();
    _control->setPosition(0, 0);
    addChild(_control);
}

bool ScoreProgressBar::init(int first, int second, int third)
{
    _starScores = {first, second, third};
    reset();
    return true;
}

void ScoreProgressBar::reset()
{
    for (const char* name : kStars)
        if (Node* star = _control->findElement(name))
            star->setVisible(false);
    // The bar comes before the score, because `setScore` reads the percentage of `_bar`.
    buildBar();
    setScore(0);
}

void ScoreProgressBar::buildBar()
{
    std::vector<MultiProgressTimer::SubProgressConfig> segments;
    float start = 0;
    for (size_t star = 0; star < kStars.size(); ++star) {
        // Star scores of 1000, 2000 and 4000 give ends at 25, 50 and 100, so widths of 25, 25 and
        // 50. The last end is fixed at `kFull`, so the widths add up to the whole bar even when
        // the last score is 0.
        const float end = star + 1 < kStars.size() ? toPercent(_starScores[star]) : kFull;
        segments.push_back({kSegments[star], end - start, [this, star] { lightStar(star); }});
        start = end;
    }
    Sprite* head = Sprite::createWithSpriteFrameName("img/bar_4.png");
    if (head)
        head->setAnchorPoint({0, 0});

    if (_bar)
        _bar->removeFromParent();
    _bar = MultiProgressTimer::create(segments, MultiProgressTimer::Direction::Right, head);
    _bar->setPercentage(0);
    _control->addChild(_bar);
}

void ScoreProgressBar::setScore(int score)
{
    const float from = _bar->getPercentage();
    // A star lights once the fill is past its score, but is earned on reaching it.
    const bool isOnStar = score > 0 && std::ranges::count(_starScores, score) > 0;
    const float to = toPercent(isOnStar ? score + 1 : score);
    // An earlier fill may still be running. It would go on setting the percentage alongside the
    // new one.
    _bar->stopAllActions();
    // The speed is constant, so the time depends on the distance: from 0 to 25 takes half a
    // second.
    _bar->runAction(MultiProgressFromTo::create(std::abs(to - from) / kPercentPerSecond, from, to));
    if (auto* label = _control->findElement<cc::UILabelFNT>("tb6"))
        label->setString(score);
}

float ScoreProgressBar::getPercentage() const
{
    return _bar->getPercentage();
}

float ScoreProgressBar::toPercent(int score) const
{
    // The divisor is at least 1, which avoids dividing by a last star score of 0.
    return float(score) * kFull / float(std::max(_starScores.back(), 1));
}

void ScoreProgressBar::lightStar(size_t star)
{
    Node* mark = _control->findElement(kStars[star]);
    // A star that already shows stays silent, so its sound plays once until `reset` hides it.
    if (!mark || mark->isVisible())
        return;
    mark->setVisible(true);
    effects::playSound("sounds/battle_star.mp3");
}
