#pragma once

#include "board/model/IntCoord.h"

#include <array>
#include <cstdint>
#include <type_traits>

/// The number that level files, asset names and reports use for an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value)
{
    return static_cast<int>(value);
}

enum class GameItemType : int32_t {
    None = 0,
    Animal = 1,
    Snow = 2,
    Coin = 4,
    Crystal = 5,
    Ingredient = 7,
    Venom = 8,
    Roost = 9,
    Balloon = 10,
    DigGround = 11,
    DigJewel = 12,
    Octopus = 14,
    BlackCuteBall = 17,
    HoneyJar = 24,
    AddTime = 25,
    ColoredBlocker = 26,
    Rafflesia = 27,
};

/// An item's colour (None, Color1 to Color6) or its special kind (None, RowLine to Butterfly).
enum class AnimalTypeConfig : int32_t {
    None = 0,
    Color1 = 1,
    Color2 = 2,
    Color3 = 3,
    Color4 = 4,
    Color5 = 5,
    Color6 = 6,
    RowLine = 7,
    ColumnLine = 8,
    Wrap = 9,
    ColorBomb = 10,
    Butterfly = 11,
};

inline constexpr int kColorCount = 6;

constexpr bool isColor(AnimalTypeConfig value)
{
    return value >= AnimalTypeConfig::Color1 && value <= AnimalTypeConfig::Color6;
}
constexpr bool isSpecial(AnimalTypeConfig value)
{
    return value >= AnimalTypeConfig::RowLine && value <= AnimalTypeConfig::Butterfly;
}
constexpr bool isLine(AnimalTypeConfig value)
{
    return value == AnimalTypeConfig::RowLine || value == AnimalTypeConfig::ColumnLine;
}

enum class GameItemStatusType : int32_t {
    Idle = 0,
    Matched = 1,
    Hit = 2, ///< waiting for the destroy step
    Falling = 4,
    Landed = 6,
    Destroying = 8,
};

enum class GameItemFurballType : int32_t { None = 0, Grey = 1, Brown = 2 };

enum class TileSide : int32_t {
    Any = -1, ///< fence queries only
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Vertical = 4, ///< this and the next two: hit counters only
    Horizontal = 5,
    All = 6,
};

inline constexpr std::array kTileSides{TileSide::Up, TileSide::Down, TileSide::Left, TileSide::Right};

constexpr bool isSingleSide(TileSide side)
{
    return side >= TileSide::Up && side <= TileSide::Right;
}
/// For one of the four single sides.
constexpr TileSide opposite(TileSide side)
{
    return TileSide(toInt(side) ^ 1);
}
/// The step to the neighbour across a single side; (0, 0) for other values.
constexpr IntCoord stepAcross(TileSide side)
{
    return {(side == TileSide::Down) - (side == TileSide::Up), (side == TileSide::Right) - (side == TileSide::Left)};
}

enum class TransmissionType : int32_t { None = 0, Inner = 1, First = 2, Last = 3 };
enum class TransmissionDirection : int32_t { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

/// One cell along a link. An unknown direction counts as down.
constexpr IntCoord stepAlong(TransmissionDirection direction)
{
    switch (direction) {
    case TransmissionDirection::Right:
        return stepAcross(TileSide::Right);
    case TransmissionDirection::Left:
        return stepAcross(TileSide::Left);
    case TransmissionDirection::Up:
        return stepAcross(TileSide::Up);
    default:
        return stepAcross(TileSide::Down);
    }
}

enum class GamePlayStatus : int32_t {
    NotStarted = 0,
    Playing = 1,
    Ended = 2, ///< the bonus or the offer to continue follows
    Bonus = 3,
    Passed = 4,
    Passing = 5, ///< the pass has been reported to the HUD
    Failed = 6,
};

/// The index of a mode's name in `allGameMode`.
enum class GameModeId : int32_t {
    None,
    ClassicMoves,
    Classic,
    DropDown,
    LightUp,
    DigTime,
    DigMove,
    Order,
    DigMoveEndless,
    RabbitWeekly,
    ChristmasEndless,
    SpringFestivalEndless,
    MaydayEndless,
    WorldCup,
    SeaOrder,
    Halloween,
    Boss,
    MoveCollect,
};

enum class SwapResult : int32_t { NotAllowed = 0, Allowed = 1, Fenced = 2 };

enum class PropId : int32_t {
    None = 0,
    Shuffle = 10001,
    ForceSwap = 10002,
    Hammer = 10004,
    Cross = 10005,
    Color = 10006,
    OtherShuffle = 10030,
};

/// The gift that a level can open with.
enum class PrevProp : int32_t { None = 0, Wrap = 1, Line = 2, ColorBomb = 3 };
