#pragma once

#include <cstdint>

/// The layers of a cell's display. A layer's number is its z-order, one higher in the cell of an ingredient.
enum class ItemSpriteType : int32_t {
    GoldFloor = 3,
    SeaAnimalOrArrow = 6,
    ConveyorFloor = 7,
    CollectFloor = 8,
    DyeFloor = 9,
    FlipFloor = 10,
    Honey = 11,
    LightFloor = 16,
    Item = 18,
    Roost = 19,
    ConveyorItem = 20, ///< everything that a belt is carrying off
    DigBlock = 21,
    ExitClipContent = 23,     ///< an item coming out of a producer or a portal
    EntranceClipContent = 24, ///< an item sinking into a portal
    FenceSides = 25,
    Lock = 26,
    Furball = 27,
    SeaAnimalMark = 28, ///< shows where a sea animal lies, since ice and items hide it
    PageEffect = 29,
    RockEffect = 30,
    VenomDeathEffect = 31,
    SpreadEffect = 32, ///< spreading venom, or a dying furball
    ConveyorClip = 33,
    Portal = 34,
    FenceBreakUp = 35, ///< this and the next three: in the order of TileSide
    FenceBreakDown = 36,
    FenceBreakLeft = 37,
    FenceBreakRight = 38,
    ConveyorDoor = 39,
    Flight = 40, ///< the item that a reshuffle is bringing
    PortalParticles = 42,
    DandelionOverlay = 43,
    RafflesiaPicture = 44,
};

inline constexpr int kItemSpriteTypeCount = 47;

/// The z-orders of what lies between and above the layers.
namespace zOrder {

inline constexpr int kGoldOutline = 4;
inline constexpr int kHat = 5;
inline constexpr int kMixHighlight = 13;
inline constexpr int kShimmer = 18;
inline constexpr int kJumpingBall = 20;
inline constexpr int kBurst = 22;
inline constexpr int kReplaceFlight = 41;
inline constexpr int kOverlay = 45;
inline constexpr int kTop = 46;

} // namespace zOrder
