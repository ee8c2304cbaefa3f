#pragma once

#include <cstdint>

/// Which enumeration an action's kind belongs to.
enum class GameActionTargetType : int32_t { Board = 1, Prop = 2, Item = 3 };

enum class ActionPhase : int32_t {
    Created = 1, ///< waits for its view side to start it
    Running = 2,
    Done = 3,
};

/// The words that an action's logic side and view side leave for each other.
enum class ActionState : int32_t {
    None,
    Pass,
    Waiting1,
    Update,
    Add,
    Replace,
    ReplaceView,
    MoveOver,
    ReInitView,
    Animal,
    Falling,
    HalfOver,
    Init, ///< this and the next five: the stages of a plan
    Wait1,
    Spread,
    Wait2,
    Bomb,
    Wait3,
    Left,
    Right,
    Up,
    Down,
    Over,
};

/// How long two items take to change places.
inline constexpr int kSwapFrames = 6;

/// The kinds of the swap list.
enum class GameBoardActionType : int32_t { Swap = 1, SwapBack = 2, FencedSwap = 3, TapSpecial = 6 };

/// The kinds of the prop list.
enum class GamePropsActionType : int32_t { Hammer = 1, ForceSwap = 2, Cross = 3, Color = 6, AddMoves = 8, Change = 9 };

enum class GameItemActionType : int32_t {
    // Game-action list
    SpecialMix = 7,
    ColorSpreadFlight = 16,
    ScorePopup = 25,
    RefreshFlight = 27, ///< in the prop list for the shuffle prop
    CrystalChange = 29,
    VenomSpread = 30,
    FurballTransfer = 31,
    BrownFurballSpecialMark = 33, ///< this and the next are markers that nothing runs
    BrownFurballMatchMark = 35,
    RoostReplace = 37,
    BlackCuteBallUpdate = 50,
    Transmission = 60,
    OctopusForbid = 61,
    DestroyArea = 62,
    LockProduct = 76,
    GoldFloor = 78,
    DyeFloor = 85,
    CollectFloor = 86,
    ConveyorFloor = 87,
    FlipFloor = 88,
    DandelionReplace = 94,

    // Destruction-plan list
    RowSweep = 3,
    ColumnSweep = 4,
    WrapBlast = 5,
    ColorClear = 6,
    ColorLine = 8,
    ColorLineTarget = 9,
    ColorWrap = 10,
    ColorWrapTarget = 11,
    CoverBySpecial = 12,
    ColorColor = 13,
    WrapWrap = 15,
    ButterflyFlight = 79,
    ButterflyButterfly = 80,
    ColorButterfly = 81,
    WrapButterfly = 82,
    LineButterfly = 83,
    ColorButterflyTarget = 84,

    // Destroy list
    DeletedByMatch = 2,
    DeletedByColorBomb = 7, ///< shares its number with SpecialMix: the list tells them apart
    DeletedByColorColor = 14,
    IceDec = 21,
    LockDec = 22,
    SnowDec = 23,
    VenomDec = 24,
    CollectIngredient = 28,
    GreyFurballDestroy = 32,
    RoostUpgrade = 36,
    DigGroundDec = 40,
    DigJewelDec = 41,
    BlackCuteBallDec = 49,
    SandDec = 72, ///< only gives the layer's going its time
    CoinDec = 77,
    HoneyPuddleDec = 89,
    HoneyJarDec = 90,
    FenceDec = 91,
    RafflesiaLevelup = 92,
    DandelionLevelup = 93,

    // Falling list
    FallStraight = 17,
    FallDiagonal = 18,
    FallProduct = 19,
    FallPortal = 20,
};
