#pragma once

#include "board/model/IntCoord.h"
#include "engine/core/Geometry.h"

#include <vector>

class GameBoardLogic;
class InteractionController;

/// What a finished gesture asks for. A tap has no second cell.
struct Interaction {
    IntCoord first;
    IntCoord second;
};

/// One way of reading touches on the board. Points are world positions.
class BaseInteraction {
public:
    BaseInteraction(GameBoardLogic& board, InteractionController& controller) : board(board), controller(controller) {}
    virtual ~BaseInteraction() = default;

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void handleTouchBegin(engine::Vec2 point) = 0;
    virtual void handleTouchMove(engine::Vec2) {}
    virtual void handleTouchEnd(engine::Vec2) {}

protected:
    void handleComplete(const Interaction& request);
    IntCoord cellAt(engine::Vec2 point) const;
    /// The first touch of a prop: off the board it puts the prop away, and on a cell that does not `accept` it says so.
    bool aimPropAt(IntCoord cell, bool accepts);

    GameBoardLogic& board;
    InteractionController& controller;
};

/// A press on an item and a drag into a neighbour swap the two.
class NormalSwapInteraction : public BaseInteraction {
public:
    using BaseInteraction::BaseInteraction;

    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouchMove(engine::Vec2 point) override;
    void handleTouchEnd(engine::Vec2 point) override;

private:
    IntCoord _firstCell;
    IntCoord _pressedCell; ///< may still show the press, if its touch was cut off
};

/// A prop that is used by tapping one cell.
class TapInteraction : public BaseInteraction {
public:
    using BaseInteraction::BaseInteraction;

    void handleTouchBegin(engine::Vec2 point) override;

private:
    virtual bool canUseOn(IntCoord cell) const = 0;
};

class HammerInteraction : public TapInteraction {
public:
    using TapInteraction::TapInteraction;

private:
    bool canUseOn(IntCoord cell) const override;
};

/// The cross takes the cells that the hammer takes.
using CrossInteraction = HammerInteraction;

class ColorInteraction : public TapInteraction {
public:
    using TapInteraction::TapInteraction;

private:
    bool canUseOn(IntCoord cell) const override;
};

/// A drag that swaps two neighbours whether or not they match.
class ForceSwapInteraction : public BaseInteraction {
public:
    using BaseInteraction::BaseInteraction;

    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouchMove(engine::Vec2 point) override;

private:
    IntCoord _firstCell;
};
