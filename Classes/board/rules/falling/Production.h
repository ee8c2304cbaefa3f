#pragma once

#include "board/model/BoardTypes.h"

#include <vector>

/// One of the level's drop rules, with its progress.
struct BlockRule {
    enum class Type {
        Batch = 1,    ///< `dropNum` items in a row, every `thresholdSteps` moves
        Interval = 2, ///< one item, after more than `thresholdSteps` moves
    };

    Type ruleType = Type::Batch;
    GameItemType itemType = GameItemType::None;
    int coinLevel = 0;
    int thresholdSteps = 0;
    int dropNum = 0;
    int maxNum = 0;       ///< on the board at once, for a batch rule; below 1, no limit
    int dropTotalNum = 0; ///< in the whole level; below 1, no limit

    int steps = 0; ///< moves since the last batch began
    int batchCount = 0;
    int producedCount = 0;
};

/// The counters that decide what the producers emit.
struct Production {
    int ingredientSteps = 0; ///< moves since the last ingredient
    bool ingredientRequested = false;
    int ingredientsOnScreenLimit = 0;
    int ingredientsToProduce = 0;
    std::vector<BlockRule> blockRules;
};
