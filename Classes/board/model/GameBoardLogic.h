#pragma once

#include "board/action/ActionList.h"
#include "board/level/Roost.h"
#include "board/model/GameItemOrderData.h"
#include "board/model/ItemSideEffectMap.h"
#include "board/model/RandomObject.h"
#include "board/outside/BoardDisplay.h"
#include "board/outside/BoardHud.h"
#include "board/outside/BoardServices.h"
#include "board/rules/RuleState.h"
#include "board/turn/BoardTimers.h"
#include "engine/core/Lifetime.h"

#include <map>
#include <memory>
#include <optional>

class GameMode;
class LevelFaultLog;
class StateMachine;
struct LevelConfig;

/// One level being played. The rules work on its public state; the player's requests come in through its operations.
///
/// To play: create() it, give it a display, a HUD and services, call onGameInit(), then runFrame() sixty times a
/// second. Cells must lie inside the board, except where an operation says otherwise.
class GameBoardLogic : public engine::Lifetime {
public:
    static std::unique_ptr<GameBoardLogic> create(int levelId, const LevelConfig& config);
    GameBoardLogic();
    ~GameBoardLogic();
    GameBoardLogic(const GameBoardLogic&) = delete;
    GameBoardLogic& operator=(const GameBoardLogic&) = delete;

    void initBoard();
    void initByConfig(int level, const LevelConfig& config);

    // The outside. None is owned, none is called while the board is destroyed, and a missing one does nothing.
    void setDisplay(BoardDisplay* display) { boardView = display; }
    void setHud(BoardHud* hud) { gameForm = hud; }
    /// Takes the fall tuning from them.
    void setServices(BoardServices* services);
    BoardDisplay& display() const;
    RuleEffects& effects() const { return display().ruleEffects(); }
    BoardHud& hud() const;
    BoardServices& services() const;
    void playSound(std::string_view path) const { services().playSound(path); }

    // Frames (GameBoardFrame.cpp)
    void onGameInit();
    /// A whole frame: updateGame, then the changed cells go to the display, then the game actions' view side runs.
    void runFrame(float seconds);
    /// The logic side of a frame: the timers, the turn and the mode.
    void updateGame(float seconds);
    void fallingMatchUpdate();
    void tryStableHandle();
    void boardStableHandler();
    void setNeedCheckFalling() { needCheckFalling = true; }
    void updateFallingAndBlockStatus();
    void markVenomDestroyedInStep() { venomDestroyedInStep = true; }
    void setNeedCheckGoldBlock(bool need) { needCheckGoldBlock = need; }

    // Queueing. Each returns the action, for the caller to fill in its parameters.
    GameBoardActionDataSet& addGameAction(ActionPtr action) { return gameActions.addActionToList(std::move(action)); }
    GameBoardActionDataSet& addDestructionPlanAction(ActionPtr action)
    {
        return destructionPlans.addActionToList(std::move(action));
    }
    GameBoardActionDataSet& addDestroyAction(ActionPtr action)
    {
        return destroyActions.addActionToList(std::move(action));
    }
    GameBoardActionDataSet& addPropAction(ActionPtr action) { return propActions.addActionToList(std::move(action)); }
    GameBoardActionDataSet& addFallingAction(ActionPtr action)
    {
        return fallingActions.addActionToList(std::move(action));
    }
    void addSwapAction(ActionPtr action);
    /// Adds the points, if there are any, and queues their pop-up.
    void addScoreAction(int points, IntCoord cell, float frames = 1);
    /// Whether the game-action list holds more than the markers and score pop-ups that stay in it while the board
    /// rests.
    bool hasActionInProgress() const;
    void addNeedCheckMatchPoint(IntCoord cell) { needCheckMatchList.push_back(cell); }
    void cleanNeedCheckMatchList() { needCheckMatchList.clear(); }

    // The player's requests (GameBoardRequests.cpp). The tests, trySwapItem and useProps take any cell.
    SwapResult canBeSwaped(IntCoord first, IntCoord second);
    /// Starts whichever swap canBeSwaped allows; false when it allows none.
    bool trySwapItem(IntCoord first, IntCoord second);
    void startTrySwapedItem(IntCoord first, IntCoord second);
    void startTrySwapedItemFun(IntCoord first, IntCoord second);
    bool canTouchSpecialItem(IntCoord cell) const;
    void touchLineWrapItem(IntCoord cell);
    /// Whether the swap works. With `apply` it is made, and costs a move.
    bool SwapedItemAndMatch(IntCoord first, IntCoord second, bool apply);
    void useMoves();
    bool isItemCanMoved(IntCoord cell) const;
    bool isItemInTile(IntCoord cell) const;
    bool canUseHammer(IntCoord cell) const;
    bool canUseColor(IntCoord cell) const;
    bool canUseForceSwap(IntCoord first, IntCoord second) const;
    /// The cells of the plain animals that can be swapped.
    std::vector<IntCoord> getMoveAnimalNormalItem() const;
    /// False when the prop could not be applied, so that the player keeps it.
    bool useProps(PropId prop, IntCoord first = {}, IntCoord second = {});
    bool usePrevProps();
    /// Grants the moves of a continue. Set the play status back to Playing as well.
    bool addRevive();

    // Waiting, and the hint (GameBoardRequests.cpp)
    void startWaitingOperation();
    void stopWaitingOperation();
    void startEliminateAdvise();
    void stopEliminateAdvise();
    void showEliminateAdvise();

    // The level's end (GameBoardStatus.cpp)
    void setGamePlayStatus(GamePlayStatus status);
    /// Ends a move, and with it the level if the mode says so.
    void refreshComplete();

    // Orders and blockers (GameBoardOrders.cpp)
    /// Counts an event at a cell, and tells whether it helped an order. `status` is the one that the item had when it
    /// was destroyed, which matters in levels with collect floors.
    bool tryDoOrderList(IntCoord cell, OrderKey key, int amount = 1, int extra = 0,
                        GameItemStatusType status = GameItemStatusType::Idle);
    /// The answer of tryDoOrderList, without counting.
    bool checkOrderList(IntCoord cell, OrderKey key, GameItemStatusType status = GameItemStatusType::Idle) const;
    int getSnailTotalCount() const;
    /// Brings the blocked flags of the item and its cell up to date, and returns `blockChanged`.
    bool checkItemBlock(IntCoord cell);
    /// Makes the cell that quarter of a rafflesia, or with Type::None frees it.
    void checkRafflesia(IntCoord cell, Rafflesia::Type type);
    void addItemEffectSide(IntCoord cell, TileSide side, bool withNeighbours);
    void subItemEffectSide(IntCoord cell, TileSide side, bool clearEffect);
    void countItemEffectSideForSwap();

    // Queries (GameBoardQueries.cpp). The first three take any cell.
    bool isPosValid(IntCoord cell) const { return cells.contains(cell); }
    bool isUsed(IntCoord cell) const { return isPosValid(cell) && cells[cell].isValid; }
    GameItemData* getGameItemAt(IntCoord cell) { return items.find(cell); }
    int getItemAmountByItemType(GameItemType type) const;
    int getIngredientsOnScreen() const { return getItemAmountByItemType(GameItemType::Ingredient); }
    bool hasOctopus() const { return getItemAmountByItemType(GameItemType::Octopus) > 0; }
    std::vector<IntCoord> getForbiddenOctopus() const;
    std::vector<IntCoord> getPosListOfColor(AnimalTypeConfig color) const;
    /// The cells whose items pass the test, row by row.
    template <class Predicate>
    std::vector<IntCoord> findItems(Predicate test) const
    {
        std::vector<IntCoord> found;
        for (const IntCoord cell : items.positions())
            if (std::invoke(test, items[cell]))
                found.push_back(cell);
        return found;
    }
    AnimalTypeConfig getBirdEliminateColor() const;
    AnimalTypeConfig randomColor();
    /// Empty for a cell that is no producer.
    std::optional<GameItemData> randomANewItemFallingData(IntCoord cell);
    /// Whether that colour in that cell would complete a line of three.
    bool checkMatchQuick(IntCoord cell, AnimalTypeConfig color) const;
    engine::Vec2 getGameItemWorldPosInView(IntCoord cell) const;
    void replaceGameItemMap(Grid<GameItemData> grid) { items = std::move(grid); }
    void replaceGameBoardMap(Grid<GameBoardData> grid) { cells = std::move(grid); }
    /// Whether a cell of the area has a fence below or to the right of it. The end row and column are not included.
    bool areaDevidedByRope(int firstCol, int firstRow, int endCol, int endRow) const;
    int getTotalLimitTime() const { return timeLimit + extraTime; }
    void addExtraTime(int seconds) { extraTime += seconds; }
    IntCoord getButterflyAim() const;
    bool canChangeToSpecialItem(AnimalTypeConfig) const { return true; }
    /// The light-up layers on the board.
    int getLightUpCount() const;

    // Whether the level has a mechanic at all is worked out once, on the first call.
    bool isCollectFloorEnable() const;
    bool isCollectFloorCollectEnable() const;
    bool isCollectFloorCollectEnable(IntCoord cell) const;
    bool isConveyorFloorEnable() const;
    bool isConveyorFloorConveyorEnable(IntCoord cell) const { return cells[cell].conveyor != TileConst::None; }
    bool isFlipFloorEnable() const;
    bool isFlipFloorFlipEnable(IntCoord cell) const { return cells[cell].flipSide != TileConst::None; }
    bool isDandelionEnable() const;
    bool isDandelionFlyEnable() const;
    bool isRoostEnable() const;
    bool isRoostFlyEnable() const;
    /// The one test of whether a roost sends its animals out.
    static bool canRoostFly(const GameItemData& item) { return item.isRipeRoost() && item.isAvailable(); }

    Grid<GameBoardData> cells;
    Grid<GameItemData> items;
    Grid<GameBoardData> extraCells{0}; ///< the rows of a dig field below the board
    Grid<GameItemData> extraItems{0};

    ActionList gameActions;
    ActionList destructionPlans;
    ActionList destroyActions;
    ActionList swapActions;
    ActionList propActions;
    ActionList fallingActions;
    BoardTimers timers;
    int expiredHandshakes = 0; ///< actions that had to be completed without their state word

    // The level
    int levelId = 0;
    std::shared_ptr<LevelFaultLog> levelFaults; ///< the level's, shared by its games; before a level, one of its own
    int randomSeed = 0;
    GameModeId modeId = GameModeId::None;
    int numberOfColours = 0;
    std::set<AnimalTypeConfig> colorSet;
    std::vector<AnimalTypeConfig> colorList; ///< the same, for drawing from
    std::vector<int> starScores;
    std::vector<Roost> roosts;
    std::vector<IntCoord> ingredientProducers;
    FallTuning fallTuning; ///< that of the services

    // Progress
    GamePlayStatus playStatus = GamePlayStatus::NotStarted;
    int score = 0;
    int combo = 0;
    int movesLeft = 0;
    int movesUsed = 0;
    int timeLimit = 0; ///< this and the next two: seconds
    int extraTime = 0;
    float elapsedTime = 0;
    std::vector<GameItemOrderData> orderList;
    int ingredientTarget = 0;
    int ingredientsCollected = 0;
    int ingredientSpawnDensity = 0;
    int lightUpTotal = 0;
    int lightUpLeft = 0;
    int digTargetsLeft = 0;
    int digScrollOffset = 0;
    int octopusCountdown = 0;

    // The turn
    bool isWaitingOperation = false; ///< touches are taken only then
    bool needCheckFalling = true;    ///< the board is busy: the rules run
    bool needCheckGoldBlock = true;
    bool isStable = false;
    bool stableHandled = false;
    bool needElasticWait = false; ///< landing bounces are playing
    bool hasMoved = false;        ///< a move has been spent since the last turn ended
    bool blockChanged = false;    ///< the falling help map is out of date
    bool venomDestroyedInStep = false;
    bool hintScheduled = false;
    std::vector<IntCoord> hintCells; ///< the last is the item to move
    IntCoord hintDirection;

    // The rules' working state
    std::optional<std::array<IntCoord, 2>> lastSwap;
    std::vector<IntCoord> needCheckMatchList;
    Grid<int> matchHelpMap;
    Grid<int> effectHelpMap;
    ItemSideEffectMap sideEffects;
    RuleState rules;

    std::shared_ptr<RandomObject> random = RandomObject::create();
    std::unique_ptr<GameMode> gameMode;
    std::unique_ptr<StateMachine> stateMachine;
    BoardDisplay* boardView = nullptr;
    BoardHud* gameForm = nullptr;

private:
    void runRules();
    void syncDisplay();
    bool applyProp(PropId prop, IntCoord first, IntCoord second);
    void scheduleAdvise();
    void scheduleBonus();
    void payBonus();
    bool countsOnCollectFloors(IntCoord cell, GameItemStatusType status) const;
    void hitNeighbours(IntCoord cell, TileSide side);

    BoardServices* _services = nullptr;
    mutable std::optional<bool> _collectFloorPresent;
    mutable std::optional<bool> _conveyorPresent;
    mutable std::optional<bool> _flipFloorPresent;
    mutable std::optional<bool> _dandelionPresent;
    mutable std::optional<bool> _roostPresent;
};
