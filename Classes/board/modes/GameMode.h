#pragma once

#include "board/model/GameItemOrderData.h"

#include <vector>

class GameBoardLogic;
struct LevelConfig;

/// What is particular to a kind of level: its set-up, its limit, its target and its butterflies' aim.
/// The base class has no limit, and its target is the first star.
class GameMode {
public:
    explicit GameMode(GameBoardLogic& board) : board(board) {}
    virtual ~GameMode() = default;

    virtual void initModeSpecial(const LevelConfig& config);
    /// Opens the level.
    virtual void onGameInit();
    virtual void update(float /*seconds*/) {}

    /// For each of the two cells of a swap.
    virtual void afterSwap(IntCoord) {}
    /// An item has come to rest in the cell. True when the mode has taken it away.
    virtual bool afterStable(IntCoord) { return false; }
    virtual void useMove() {}

    virtual bool reachEndCondition() { return false; }
    virtual bool reachTarget() const { return getScoreStarLevel() > 0; }
    /// Whether reachTarget is the score's: only then is the score to reach the level's goal.
    virtual bool hasScoreTarget() const { return true; }
    /// The level has ended short of its target.
    virtual void afterFail();

    virtual bool canChangeMoveToStripe() const { return true; }
    /// None when there is no target.
    virtual IntCoord getButterflyAim() const { return {}; }
    /// What the HUD's target panel shows when the level opens; nothing in the score modes.
    virtual std::vector<GameItemOrderData> getTargets() const { return {}; }

    /// How many of the level's score thresholds have been reached.
    int getScoreStarLevel() const;

    /// No move is left and the target is met: the level ends whatever reachEndCondition says.
    bool finishRequested = false;

protected:
    /// Has the HUD fill its target panel, then starts play behind the goal pop-up.
    void presentGoal();
    /// Runs just before the goal pop-up opens.
    virtual void onPlayStarted() {}
    /// The level's light-up floors exist only in the modes that call this.
    void initLightUpFloors(const LevelConfig& config);

    GameBoardLogic& board;
    int tileCount = 0;
};
