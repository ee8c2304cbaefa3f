#pragma once

// The names that a level's source gives its colours and orders. Header only, so that the tools that play the compiled
// levels name their targets in the same words without linking the compiler.

#include "board/model/GameItemOrderData.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace assetc {

/// From colour 1 on. In a grid, a colour is its capital initial.
inline constexpr std::string_view kColourNames[kColorCount] = {"blue", "green", "orange", "purple", "red", "yellow"};

inline std::string nameOf(AnimalTypeConfig colour)
{
    return std::string(kColourNames[toInt(colour) - 1]);
}

/// A name of a source, and what it stands for.
template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

/// Beside the colours, these are all that a rule counts and that have an icon.
inline constexpr Named<OrderKey> kOrderNames[] = {
    {"line", orders::kLine},
    {"wrap", orders::kWrap},
    {"colourBomb", orders::kColorBomb},
    {"butterfly", orders::kButterfly},
    {"line+line", orders::kLineLine},
    {"wrap+line", orders::kWrapLine},
    {"colourBomb+line", orders::kColorBombLine},
    {"wrap+wrap", orders::kWrapWrap},
    {"colourBomb+wrap", orders::kColorBombWrap},
    {"colourBomb+colourBomb", orders::kColorBombColorBomb},
    {"butterfly+butterfly", orders::kButterflyButterfly},
    {"wrap+butterfly", orders::kWrapButterfly},
    {"line+butterfly", orders::kLineButterfly},
    {"rock", orders::kSnow},
    {"notebook", orders::kCoin},
    {"venom", orders::kVenom},
    {"furball", orders::kGreyFurball},
    {"brownFurball", orders::kBrownFurball},
    {"gold", orders::kGold},
    {"flower", orders::kRafflesia},
    {"honey", orders::kHoney},
};

/// The name of an order in a source. Empty for one that no source can give.
inline std::string nameOf(OrderKey order)
{
    if (order.kind == GameItemOrderType::Animal)
        return order.subKind >= 1 && order.subKind <= kColorCount ? nameOf(AnimalTypeConfig(order.subKind)) : "";
    const auto found = std::ranges::find(kOrderNames, order, &Named<OrderKey>::value);
    return found == std::end(kOrderNames) ? "" : std::string(found->name);
}

} // namespace assetc
