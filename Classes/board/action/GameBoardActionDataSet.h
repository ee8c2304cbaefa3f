#pragma once

#include "board/action/ActionTypes.h"
#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>

struct GameBoardActionDataSet;
using ActionPtr = std::shared_ptr<GameBoardActionDataSet>;

/// One thing that happens on the board over time. Its view side starts it and animates it; its logic side counts its
/// frames and applies its effect. The list that it is queued in owns it.
struct GameBoardActionDataSet : std::enable_shared_from_this<GameBoardActionDataSet> {
    /// A duration for actions that end on a state word, long enough only to bound the wait.
    static constexpr int kHandshakeFrames = 100000;

    static ActionPtr create(GameItemActionType kind, float frames, IntCoord cellA, IntCoord cellB = {});
    static ActionPtr create(GameBoardActionType kind, float frames, IntCoord cellA, IntCoord cellB = {});
    static ActionPtr create(GamePropsActionType kind, float frames, IntCoord cellA, IntCoord cellB = {});
    static ActionPtr create(GameActionTargetType category, int kind, float frames, IntCoord cellA, IntCoord cellB = {});
    /// From the row and column of one cell or of two; null for any other count of numbers.
    template <class Kind>
    static ActionPtr createFromNumbers(Kind kind, float frames, std::span<const int> numbers)
    {
        if (numbers.size() != 2 && numbers.size() != 4)
            return nullptr;
        const IntCoord second = numbers.size() == 4 ? IntCoord{numbers[2], numbers[3]} : IntCoord{};
        return create(kind, frames, {numbers[0], numbers[1]}, second);
    }

    GameItemActionType itemKind() const { return GameItemActionType(kind); }
    GameBoardActionType boardKind() const { return GameBoardActionType(kind); }
    GamePropsActionType propKind() const { return GamePropsActionType(kind); }
    bool is(GameItemActionType other) const { return category == GameActionTargetType::Item && itemKind() == other; }

    /// The view side's first step: true when the action had not been started yet.
    bool start()
    {
        if (phase != ActionPhase::Created)
            return false;
        phase = ActionPhase::Running;
        return true;
    }

    /// The logic side's first step. True when the kind's running step is due, which it is on N + 1 updates for a
    /// duration of N frames; the update after those makes the action Done.
    bool tick()
    {
        if (phase != ActionPhase::Running)
            return false;
        if (countdown < 0) {
            phase = ActionPhase::Done;
            return false;
        }
        --countdown;
        return true;
    }

    /// A completion callback for an animation: it writes `word`, unless the action is gone by then.
    std::function<void()> stateWriter(ActionState word);

    GameActionTargetType category = GameActionTargetType::Item;
    int kind = 0;
    ActionPhase phase = ActionPhase::Created;
    int countdown = 0; ///< frames left
    int slot = 0;      ///< its index in its list
    IntCoord cellA;
    IntCoord cellB;
    ActionState state = ActionState::None;
    std::function<void()> onDone;

    // The parameters. Each kind uses a few.
    AnimalTypeConfig colour = AnimalTypeConfig::None;
    int value = 0;   ///< the main number: points, a colour, a special kind, a level
    float power = 0; ///< the score factor of a bomb's hits
    int step = 0;    ///< the progress of a plan
    int subStep = 0;
    int count = 0;     ///< hits left on a black cute ball
    int level = 0;     ///< a fence's, rafflesia's or octopus' level
    int direction = 0; ///< the GameItemType that venom spreads from; the special kind that a prop gives
    int sweepFlags = 0;
    TileConst floorSide = TileConst::None;
    AnimalTypeConfig mixKind = AnimalTypeConfig::None;
    TransmissionDirection transDirection = TransmissionDirection::None;
    engine::Vec2 point{0, 0};
    bool handled = false; ///< the logic side has applied the one-time part of its effect
    bool handledAgain = false;
    bool effectShown = false; ///< the view side has played the one-time part of its effect
    bool forTarget = false;   ///< the destroyed item counted for an order
    bool lastLayer = false;
    bool isOwnBomb = false; ///< the colour bomb takes itself, and leaves its removal to its plan
    std::vector<IntCoord> cellsA;
    std::vector<IntCoord> cellsB;
    std::vector<IntCoord> cellsC;
    std::vector<IntCoord> cellsD;
    std::unique_ptr<GameItemData> itemCopy; ///< what a belt carries
    std::unique_ptr<GameBoardData> cellCopy;
};
