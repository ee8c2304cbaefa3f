#pragma once

#include "board/model/BoardTypes.h"
#include "board_view/tiles/RigTile.h"

/// The crystal, which changes its colour between moves.
class TileCrystal : public RigTile {
public:
    /// Two for each colour; a crystal plays one of them at random.
    static constexpr const char* ANIMATIONS[kColorCount][2] = {{"blue", "blue2"},     {"green", "green2"},
                                                               {"orange", "orange2"}, {"purple", "purple2"},
                                                               {"red", "red2"},       {"yellow", "yellow2"}};

    /// Shows nothing for a value that is no colour.
    static TileCrystal* create(AnimalTypeConfig color);
};
