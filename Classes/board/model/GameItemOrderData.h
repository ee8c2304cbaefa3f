/*
 * Identifies what a level asks the player to collect and tracks progress towards it. A key pairs a
 * kind with a sub-kind; the named constants and the animal helper supply keys, and an order stores
 * the same pair beside its counts so that the two can be compared.
 */
#pragma once

#include "board/model/BoardTypes.h"

enum class GameItemOrderType : int32_t {
    None = 0,
    Animal = 1, ///< the sub-kind is the colour
    Special = 2,
    Combination = 3,
    Blocker = 4,
    Other = 5,
    SeaAnimal = 6,
};

/// What an order, or a target of the HUD's panel, counts.
struct OrderKey {
    GameItemOrderType kind = GameItemOrderType::None;
    // Its meaning depends on the kind, so the same number recurs: kLine and kSnow both use 1 and
    // differ only in kind.
    int subKind = 0;

    // Compares both fields, which keeps equal sub-kinds of different kinds apart.
    constexpr bool operator==(const OrderKey&) const = default;
};

namespace orders {

constexpr OrderKey animal(AnimalTypeConfig color)
{
    // The colour's numeric value becomes the sub-kind, so changing the enum's values changes the
    // keys.
    return {GameItemOrderType::Animal, toInt(color)};
}

inline constexpr OrderKey kLine{GameItemOrderType::Special, 1};
inline constexpr OrderKey kWrap{GameItemOrderType::Special, 2};
inline constexpr OrderKey kColorBomb{GameItemOrderType::Special, 3};
inline constexpr OrderKey kButterfly{GameItemOrderType::Special, 4};

inline constexpr OrderKey kLineLine{GameItemOrderType::Combination, 1};
inline constexpr OrderKey kWrapLine{GameItemOrderType::Combination, 2};
inline constexpr OrderKey kColorBombLine{GameItemOrderType::Combination, 3};
inline constexpr OrderKey kWrapWrap{GameItemOrderType::Combination, 4};
inline constexpr OrderKey kColorBombWrap{GameItemOrderType::Combination, 5}; ///< or with a butterfly
inline constexpr OrderKey kColorBombColorBomb{GameItemOrderType::Combination, 6};
inline constexpr OrderKey kButterflyButterfly{GameItemOrderType::Combination, 7};
inline constexpr OrderKey kWrapButterfly{GameItemOrderType::Combination, 8};
inline constexpr OrderKey kLineButterfly{GameItemOrderType::Combination, 9};

inline constexpr OrderKey kSnow{GameItemOrderType::Blocker, 1};
inline constexpr OrderKey kCoin{GameItemOrderType::Blocker, 2};
inline constexpr OrderKey kVenom{GameItemOrderType::Blocker, 3};
inline constexpr OrderKey kSnail{GameItemOrderType::Blocker, 4};
inline constexpr OrderKey kGreyFurball{GameItemOrderType::Blocker, 5};
inline constexpr OrderKey kBrownFurball{GameItemOrderType::Blocker, 6};
inline constexpr OrderKey kGold{GameItemOrderType::Blocker, 7};
inline constexpr OrderKey kRafflesia{GameItemOrderType::Blocker, 8};

inline constexpr OrderKey kHoney{GameItemOrderType::Other, 3};
inline constexpr OrderKey kSand{GameItemOrderType::Other, 4};
// These three are targets of the panel that no order list holds.
inline constexpr OrderKey kIngredient{GameItemOrderType::Other, 5};
inline constexpr OrderKey kLightUp{GameItemOrderType::Other, 6};
inline constexpr OrderKey kJewel{GameItemOrderType::Other, 7};

inline constexpr OrderKey kSeaAnimal{GameItemOrderType::SeaAnimal, 0};

} // namespace orders

/// One order of the level.
struct GameItemOrderData {
    GameItemOrderType kind = GameItemOrderType::None;
    int subKind = 0;
    int count = 0;
    int collected = 0;
    bool finished = false;
    bool panelFlag = true; ///< markers fly to its icon on the target panel

    // The fields not given keep their defaults: nothing collected, not finished, and markers
    // flying to the panel.
    static GameItemOrderData of(OrderKey key, int count) { return {key.kind, key.subKind, count}; }
    OrderKey key() const { return {kind, subKind}; }
    // Collecting more than required yields 0, never a negative number: with a count of 10, 7
    // collected leaves 3 and 12 leaves 0.
    int remaining() const { return collected < count ? count - collected : 0; }
};
