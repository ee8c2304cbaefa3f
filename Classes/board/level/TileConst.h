#pragma once

#include <cstdint>

/// The tile properties: bit n of a cell's number in the level file is property n. The same numbers are the item ids of
/// drop rules, and what a cell keeps for its floors and fences. Families are named by their first and last member.
enum class TileConst : int32_t {
    Blank = -1, ///< in a query: "has no property at all"
    None = 0,   ///< as a property: there is no cell here
    Animal = 1,
    LightUp1 = 2,
    LightUp2 = 3,
    Producer = 4, ///< of ingredients and of the drop rules' items
    Snow = 6,
    Lock = 7,
    Ingredient = 8,
    DropExit = 9,
    PortalEntrance = 11,
    PortalExit = 12,
    Coin1 = 13,
    Snow1 = 18,
    Snow5 = 22,
    FenceUp = 25,
    FenceDown = 26,
    FenceLeft = 27,
    FenceRight = 28,
    LightUp3 = 29,
    GreyFurball = 31,
    BrownFurball = 32,
    BlackCuteBall = 33,
    Crystal = 34,
    Venom = 36,
    Empty = 37,
    AnimalProducer = 38,
    IngredientProducer = 39,
    DropRuleProducer = 40,
    DigGround1 = 42,
    DigGround3 = 44,
    DigJewel1 = 45,
    DigJewel3 = 47,
    Balloon = 49,
    Octopus = 51,
    AddTime = 89,
    ColoredBlocker = 91,
    OtherColoredBlocker = 92,
    LightUp4 = 93,
    LightUp5 = 94,
    Coin2 = 95,
    Coin3 = 96,
    Roost1 = 97,
    Roost6 = 102,
    GoldFloor = 103,
    RowLineProducer = 104,
    ColumnLineProducer = 105,
    WrapProducer = 106,
    Dandelion = 107,
    DyeFloor1 = 111,
    DyeFloor6 = 116,
    CollectFloor1 = 121,
    CollectFloor6 = 126,
    ConveyorFirst = 130,
    ConveyorLast = 141,
    FlipFaceDown = 150,
    FlipFaceUp = 151,
    HoneyPuddle = 160,
    HoneyJar = 161,
    BreakableFenceUp1 = 170, ///< levels 2 and 3 follow each of these four
    BreakableFenceDown1 = 180,
    BreakableFenceLeft1 = 190,
    BreakableFenceRight1 = 200,
    Rafflesia1 = 210,
    RafflesiaRipe = 215,
};

/// The family member `steps` further on.
constexpr TileConst operator+(TileConst first, int steps)
{
    return TileConst(int(first) + steps);
}
/// The place of `member` in the family that starts at `first`, counted from 1: its level, colour or kind.
constexpr int rankOf(TileConst member, TileConst first)
{
    return int(member) - int(first) + 1;
}
