/*
 * Fills the goal pop-up with copies of the target panel's icons and, when the pop-up leaves, sends
 * each copy to its original and starts play. The constructor only picks one of two layout parts by
 * the player's standing. initWithPanel does the rest, so it has to run before the pop-up closes,
 * or play would not start.
 */
#include "screens/game/UIFormGoal.h"

#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/game/UIFormGame.h"
#include "world_map/panels/LevelTargetPanel.h"

using namespace engine;

namespace vorn {
namespace {

using Icons = LevelTargetPanel::Icons;

Icons copyIntoRow(const Icons& icons, Node* holder)
{
    Icons copies;
    for (const TargetBase* icon : icons) {
        TargetBase* copy = icon->clone();
        copy->setPosition(LevelTargetPanel::getPlaceInRow(copies.size(), icons.size(), icon->getContentSize().width));
        copy->initGoalPanel();
        copy->setCascadeOpacityEnabled(true);
        if (holder)
            holder->addChild(copy);
        copies.emplace_back(copy);
    }
    return copies;
}

} // namespace

UIFormGoal::UIFormGoal(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    forms::setVisible(*this, "or4", standing::isAfterTeaching());
    forms::setVisible(*this, "or3", !standing::isAfterTeaching());
}

void UIFormGoal::initWithPanel(Node* panel, Node* gameForm)
{
    const auto* targets = dynamic_cast<LevelTargetPanel*>(panel);
    const Icons icons = targets ? targets->getIcons() : Icons();
    const Icons copies = copyIntoRow(icons, findElement("tb1"));
    auto* game = dynamic_cast<UIFormGame*>(gameForm);
    // A form without icons would be empty, so the score to reach takes their place.
    if (game && icons.empty())
        game->showScoreGoal(*this);

    // Both lists have the same order, so copy i flies to icon i. Play starts at once, without
    // waiting for the flights.
    exitList += guarded(gameForm, [=](cc::UIBase*) {
        if (!gameForm->isRunning()) // the whole scene is leaving
            return;
        for (size_t i = 0; i < copies.size(); ++i)
            copies[i]->runToTarget(gameForm, icons[i], {});
        if (game)
            game->startPlay();
    });
}

} // namespace vorn
