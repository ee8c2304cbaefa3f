#pragma once

#include "board/modes/OrderMode.h"

/// A rectangle of cells under the light-up floors. All four bounds are included.
struct SeaAnimal {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int type = 0; ///< the shape, 1 to 5
    bool collected = false;

    IntCoord topLeft() const { return {top, left}; }
    IntCoord bottomRight() const { return {bottom, right}; }
};

/// The level's one order is to uncover all its sea animals.
class SeaOrderMode : public OrderMode {
public:
    using OrderMode::OrderMode;

    void initModeSpecial(const LevelConfig& config) override;
    IntCoord getButterflyAim() const override;

    void buildSeaAnimalMap(const LevelConfig& config);
    static bool hasGridOccupied(int col, int row, const std::vector<SeaAnimal>& animals);

    std::vector<SeaAnimal> seaAnimals;

private:
    void addSeaAnimal(IntCoord topLeft, int type);
};
