#pragma once

#include "board/rules/mechanics/GameExtandPlayLogic.h"
#include "board/turn/BaseStableState.h"

/// A state whose actions are those of one rule.
template <auto rule, class Base = BaseStableState>
class RuleDrivenState : public Base {
public:
    using Base::Base;

private:
    int queueActions(const GameExtandPlayLogic::Done& onDone) override { return rule(this->board, onDone); }
};

// The chain

using DyeFloorState = RuleDrivenState<&GameExtandPlayLogic::dye>;
using ConveyorFloorState = RuleDrivenState<&GameExtandPlayLogic::conveyor>;
using TransmissionState = RuleDrivenState<&GameExtandPlayLogic::checkTransmission>;
using BlackCuteBallState = RuleDrivenState<&GameExtandPlayLogic::checkBlackCuteBallList>;
using FlipFloorState = RuleDrivenState<&GameExtandPlayLogic::flip>;

class FurballTransferState : public RuleDrivenState<&GameExtandPlayLogic::checkFurballTransfer> {
public:
    using RuleDrivenState::RuleDrivenState;

private:
    void onActionsDone() override;
};

/// Crystals change their colour while venom spreads.
class InactiveBlockerState : public BaseStableState {
public:
    using BaseStableState::BaseStableState;

private:
    int queueActions(const Done& onDone) override;
    void onActionsDone() override;
    int tryHandleVenom(const Done& onDone);
};

/// Brings a dig field's next rows onto the board once its ground is low. The board settles before the chain goes on,
/// since what comes up may match.
class DigScrollState : public BaseStableState {
public:
    using BaseStableState::BaseStableState;

    void onExit() override;
    void update(float seconds) override;

private:
    int queueActions(const Done& onDone) override;

    bool _scrolling = false;
    bool _arrived = false; ///< the rows are on the board; the state goes on in the next frame
};

/// The chain's end: reshuffles a board without a move, and ends the turn.
class NeedRefreshState : public BaseStableState {
public:
    using BaseStableState::BaseStableState;

    void onEnter() override { tryRefresh(); }

private:
    int queueActions(const Done& onDone) override;
    void onActionsDone() override;
    void tryRefresh();
};

// The interrupts. They have no place in the chain, which goes on at the next stable moment after them.

class SeaAnimalCollectState : public BaseStableState {
public:
    using BaseStableState::BaseStableState;

    /// Collects the uncovered animals on the spot. Their actions wake the board themselves.
    bool isMatchEnable() override { return tryCollect() > 0; }

private:
    int queueActions(const Done&) override { return 0; }
    int tryCollect();
};

class CollectFloorState : public RuleDrivenState<&GameExtandPlayLogic::collect> {
public:
    using RuleDrivenState::RuleDrivenState;

    bool isMatchEnable() override;
};

/// An interrupt that converts animals, which may then match anywhere on the board.
class ConversionState : public BaseStableState {
public:
    using BaseStableState::BaseStableState;

private:
    void onNoActions() override;
    void onActionsDone() override;
};

class DandelionState : public RuleDrivenState<&GameExtandPlayLogic::flyDandelion, ConversionState> {
public:
    using RuleDrivenState::RuleDrivenState;

    bool isMatchEnable() override;
};

class RoostReplaceState : public RuleDrivenState<&GameExtandPlayLogic::checkRoostReplace, ConversionState> {
public:
    using RuleDrivenState::RuleDrivenState;

    bool isMatchEnable() override;
};
