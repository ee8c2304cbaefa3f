#include "board/model/GameBoardLogic.h"

#include "board/level/GameMapInitialLogic.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "board/modes/GameModeFactory.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/falling/ProductItemLogic.h"
#include "board/rules/score/ScoreCountLogic.h"
#include "board/turn/StateMachine.h"
#include "engine/core/Clock.h"

namespace {

/// The outside interfaces do nothing unless they are overridden, so one plain object stands in for a missing one.
template <class Interface>
Interface& orNothing(Interface* given)
{
    static Interface nothing;
    return given ? *given : nothing;
}

} // namespace

std::unique_ptr<GameBoardLogic> GameBoardLogic::create(int levelId, const LevelConfig& config)
{
    auto board = std::make_unique<GameBoardLogic>();
    board->initBoard();
    board->initByConfig(levelId, config);
    return board;
}

GameBoardLogic::GameBoardLogic() : levelFaults(std::make_shared<LevelFaultLog>()) {}

GameBoardLogic::~GameBoardLogic() = default;

void GameBoardLogic::initBoard()
{
    cells.reset();
    items.reset();
    stateMachine = StateMachine::create(*this);
}

void GameBoardLogic::initByConfig(int level, const LevelConfig& config)
{
    levelId = level;
    levelFaults = config.playFaults;
    score = 0;
    randomSeed = config.randomSeed != 0 ? config.randomSeed : int(engine::Clock::nowSeconds());
    random->randSeed(randomSeed);
    modeId = LevelMapManager::getLevelGameModeByName(config.gameModeName);

    GameMapInitialLogic::init(*this, config);
    FallingItemLogic::preUpdateHelpMap(*this);
    movesLeft = std::max(config.moveLimit, 0);
    starScores = config.scoreTargets;
    gameMode = GameModeFactory::create(*this);
    gameMode->initModeSpecial(config);
    roosts = config.roosts;
    ProductItemLogic::init(*this, config);
    for (GameItemData& item : items)
        item.chooseIngredientKind();
}

BoardDisplay& GameBoardLogic::display() const
{
    return orNothing(boardView);
}

BoardHud& GameBoardLogic::hud() const
{
    return orNothing(gameForm);
}

void GameBoardLogic::setServices(BoardServices* services)
{
    _services = services;
    fallTuning = this->services().fallTuning();
}

BoardServices& GameBoardLogic::services() const
{
    return orNothing(_services);
}

void GameBoardLogic::addSwapAction(ActionPtr action)
{
    swapActions.addActionToList(std::move(action));
    stateMachine->onStartSwap();
}

void GameBoardLogic::addScoreAction(int points, IntCoord cell, float frames)
{
    if (points <= 0)
        return;
    ScoreCountLogic::addScoreToTotal(*this, points);
    addGameAction(GameBoardActionDataSet::create(GameItemActionType::ScorePopup, frames, cell)).value = points;
}

bool GameBoardLogic::hasActionInProgress() const
{
    // Score pop-ups do not count: they count down only while items fall, so a colour bomb's pop-up of 60 frames is
    // still in the list when the board comes to rest, and would refuse every prop until the next swap.
    return gameActions.any([](const GameBoardActionDataSet& action) {
        using enum GameItemActionType;
        return !action.is(BrownFurballSpecialMark) && !action.is(BrownFurballMatchMark) && !action.is(ScorePopup);
    });
}
