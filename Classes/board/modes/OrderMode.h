#pragma once

#include "board/modes/MoveMode.h"

/// A list of orders is to be filled.
class OrderMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void useMove() override;
    bool reachEndCondition() override;
    bool reachTarget() const override { return checkOrderListFinished(); }
    bool hasScoreTarget() const override { return false; }
    void afterFail() override;
    IntCoord getButterflyAim() const override;
    std::vector<GameItemOrderData> getTargets() const override;

    void addToOrderList(OrderKey key, int count, bool panelFlag);
    /// The first such order, or null.
    GameItemOrderData* getOrder(OrderKey key) const;

    bool checkOrderListFinished() const;
    bool targetIsVenom() const { return getOrder(orders::kVenom) != nullptr; }
    bool venomTargetReached() const;
    int getVenomCount() const;
    /// Remembers a true answer for the rest of the level.
    bool hasOctopus();

private:
    void initGoldOrder(int goldCells);

    bool _venomLost = false; ///< the venom order can no longer be filled; one more move is allowed
    bool _endNow = false;    ///< that move has been made
    bool _octopusSeen = false;
};

/// Plays as an order level. Its bonus comes later, and the target panel shows none of its orders.
class BossMode : public OrderMode {
public:
    using OrderMode::OrderMode;

    std::vector<GameItemOrderData> getTargets() const override { return {}; }
};
