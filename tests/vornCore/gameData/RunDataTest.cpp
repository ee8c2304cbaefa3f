/*
 * Builds game tables from JSON sources with the asset compiler, loads the result and checks the
 * typed tables the game reads. Data goes from source text to gamedata.bin, then into the data
 * manager, and from there into the run data tables. Each test rebuilds the chain in the fixture,
 * so a column that is out of step between compiler and reader shows up as a wrong field.
 */
#include "engine/core/Log.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/runData/RD7sign.h"
#include "vornCore/component/runData/RDDialogData.h"
#include "vornCore/component/runData/RDEffectData.h"
#include "vornCore/component/runData/RDGamePlayConfig.h"
#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RDItemData.h"
#include "vornCore/component/runData/RDMapData.h"
#include "vornCore/component/runData/RDMapGiftData.h"
#include "vornCore/component/runData/RDPropData.h"
#include "vornCore/component/runData/RDRewardData.h"
#include "vornCore/component/runData/RDShop.h"
#include "vornCore/component/runData/RDTeachData.h"

using namespace vorn;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;

namespace {

// Many values repeat their column's position, as with value7 being 7 and anim12 using action 12,
// so two swapped columns cannot pass unnoticed.
constexpr const char* kTables = R"({
    "effects": [{"name": "glow", "animation": "hat"}, {"name": "ray", "animation": ["beam", "lit"], "text2": "b", "text3": "c"},
                {"name": "none"}],
    "maps": [{"levelCount": 20, "value0": 1, "text1": "a", "text3": "b"}, {"levelCount": 30}, {"levelCount": 40}],
    "props": [{"name": "hammer", "value1": 1, "anim2": ["hat", 2], "animation": ["hat", 3], "text4": "t", "anim5": ["hat", 5],
               "modes": ["Classic", "Order"], "value7": 7, "anim8": ["hat", 8], "id": 10004, "value10": 10,
               "particles": "dust", "anim12": ["hat", 12], "value13": 13}],
    "prevProps": [{"id": 10007, "modes": ["Classic"], "anim12": ["hat", 11]}],
    "falling": [{"initialSpeed": 4, "acceleration": 0.6, "maxSpeed": 20, "portalSpeed": 8, "value4": 5}],
    "items": [{"id": 5, "animation": "hat", "text2": "2", "text3": "3", "text4": "4", "text5": "5"}],
    "signDays": [{"goods": [0, 2]}, {}, {}, {}, {}, {}, {}],
    "dialogs": [{}, {"lines": [{"animation": "hat", "text1": "1", "text2": "2", "text3": "3", "value4": 4}]}],
    "shop": [{"id": 2, "goods": [{"item": 1, "count": 1}]},
             {"id": 1, "price": "0.99", "animation": "hat", "value2": 2, "value3": 3, "goods": [{"item": 8, "count": 9}]}],
    "teach": [{"level": 1, "animation": ["hat", 4], "text": "hello"}],
    "rewards": [{"id": 3, "goods": [{"item": 4, "count": 5}, {"item": 6, "count": 7}]}],
    "mapGifts": [{"openLevel": 10, "standLevel": 8, "value2": 2, "goods": [{"item": 2, "count": 3}]},
                 {"openLevel": 20, "standLevel": 18}]
})";

// "hat" is second in the scene's animation list, so its id is 1.
cc::AnimationID hat(int action)
{
    return {.aniID = 1, .actionID = action};
}

template <class Table>
const Table& table()
{
    // The pointer is not checked, so this works only after the fixture has run initDatas.
    return *RunDataManager::getInstance().get<Table>();
}

struct RunData : testing::Test {
    RunData()
    {
        // The order here matters. Sources are compiled first, then the binary is altered, then it
        // is loaded, and only then are the run data tables filled from it.
        assets.source("scene/a.json", R"({"animations": ["beam", "hat"]})")
            .source("art/p/pack.json", "{}")
            .source("art/p/a.svg", R"(<svg><skeleton name="beam"><bone name="root"/>
                <animation name="idle" duration="1"/><animation name="lit" duration="1"/></skeleton></svg>)")
            .source("gamedata/a.json", kTables)
            .source("gamedata/b.json", R"({"goods": [{"item": 5, "count": 1}, {}, {"item": 6, "count": 3}]})")
            .source("files/ANIMATION/hat.actor", "a clip that the tables name")
            .particleGroups({"dust"});
        for (int level = 1; level <= 20; ++level) // as far as the gifts' levels
            assets.source(engine::format("levels/%d.json", level),
                          R"({"mode": "score", "moves": 10, "colours": ["blue", "orange", "yellow"],
                              "stars": [100, 200, 300], "items": [". . .", ". . .", ". . ."]})");
        assets.compile();
        // A goods position past the goods table, as a file changed after the build may hold: the game skips it.
        assets.overwrite("gamedata.bin", test::withText(assets.read("gamedata.bin"), "0;2", "0;2;99"));
        EXPECT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        RunDataManager::getInstance().initDatas();
    }

    test::CompiledAssets assets;
};

TEST_F(RunData, EveryCellReachesItsField)
{
    EXPECT_EQ(cc::EditorDataManager::getInstance().getGameData().tables.size(), 17u);
    // The names "beam" and "lit" have become positions 0 and 1. An effect without an animation
    // keeps a default id.
    EXPECT_THAT(table<RDEffectData>().getEffectByName("ray"),
                Pointee(FieldsAre("ray", cc::AnimationID{0, 1}, "b", "c")));
    EXPECT_THAT(table<RDEffectData>().getEffectByName("none"), Pointee(Field(&Effect::anim, cc::AnimationID{})));
    // FieldsAre goes by the order in which the struct declares its members, which differs from the
    // order in the JSON.
    EXPECT_THAT(table<RDMapData>().getMapById(0), Pointee(FieldsAre("a", 1, 20, "b")));
    // The modes are stored as one joined text, yet the prop is also found under "Order", the
    // second of them.
    EXPECT_THAT(table<RDPropData>().getProp("Order", 10004),
                Pointee(FieldsAre("hammer", 1, hat(2), hat(3), "t", hat(5), "Classic;Order", 7, hat(8), 10004, 10,
                                  "dust", hat(12), 13)));
    EXPECT_THAT(table<RDPrevPropData>().getProp("Classic", 10007), Pointee(Field(&Prop::anim12, hat(11))));
    const auto& falling = table<RDGamePlayConfig>();
    EXPECT_THAT(std::tie(falling.tuning0, falling.tuning1, falling.tuning2, falling.tuning3, falling.tuningInt),
                FieldsAre(4, 0.6f, 20, 8, 5));
    EXPECT_THAT(table<RDItemData>().getItemById(5), Pointee(FieldsAre("3", hat(0), 5, "2", "4", "5")));
    EXPECT_THAT(table<RDDialogData>().getDialogListByIndex(1),
                Pointee(ElementsAre(FieldsAre(hat(0), "1", "2", "3", 4))));
    // Shop entries are found by their id and not by row: id 1 is the second entry in the source.
    EXPECT_THAT(table<RDShop>().getItemById(1), Pointee(FieldsAre("0.99", hat(0), 2, 3, 1)));
    EXPECT_THAT(table<RDShop>().getGoodsList(1), Pointee(ElementsAre(Goods{8, 9})));
    EXPECT_THAT(table<RDTeachData>().getTeachData(1), Pointee(FieldsAre(1, hat(4), "hello")));
    EXPECT_THAT(table<RDGoodsData>().getGoodsByIndex(2), Pointee(Goods{6, 3}));
    EXPECT_THAT(table<RDRewardData>().getGoodsList(3), Pointee(ElementsAre(Goods{4, 5}, Goods{6, 7})));
    EXPECT_THAT(table<RDMapGiftData>().getMapGiftByEqualStandLevel(8),
                Pointee(FieldsAre(10, 8, 2, ElementsAre(Goods{2, 3}))));
}

TEST_F(RunData, AnswersQueriesAndMisses)
{
    // A map's first level is the sum of the level counts before it: map 2 starts at 20 + 30 = 50.
    // A negative id gives 0, and one past the end gives the full 90.
    const auto& maps = table<RDMapData>();
    EXPECT_THAT((std::array{maps.getLevelIdByMapId(-1), maps.getLevelIdByMapId(2), maps.getLevelIdByMapId(9)}),
                ElementsAre(0, 50, 90));
    EXPECT_EQ(maps.getMapById(3), nullptr);
    EXPECT_EQ(table<RDPropData>().getPropsByMode("Dig"), nullptr);
    // This id exists only among the previous props, so the two tables must stay separate.
    EXPECT_EQ(table<RDPropData>().getProp("Classic", 10007), nullptr);
    EXPECT_EQ(table<RDGoodsData>().getGoodsByIndex(-1), nullptr);

    // Day 0 names goods 0, 2 and 99. The first is one of item 5, the second is three of item 6,
    // which has no item row and so a null pointer, and 99 is skipped.
    EXPECT_THAT(table<RD7sign>().getRewardItemByday(0),
                ElementsAre(FieldsAre(table<RDItemData>().getItemById(5), 1), FieldsAre(nullptr, 3)));
    // There are seven days, numbered from 0, so day 7 is past the end.
    EXPECT_THAT(table<RD7sign>().getRewardByday(7), IsEmpty());

    const auto& gifts = table<RDMapGiftData>();
    // Despite the name, the limit is inclusive: level 20 also returns the gift that opens at 20,
    // while 19 returns only the one at 10.
    EXPECT_EQ(gifts.getMapGiftListByLessOpenLevel(19).size(), 1u);
    EXPECT_EQ(gifts.getMapGiftListByLessOpenLevel(20).size(), 2u);
    EXPECT_THAT(gifts.getMapGiftListByEqualOpenLevel(20), ElementsAre(Field(&MapGift::standLevel, 18)));
    // 10 is an open level here. The stand levels are 8 and 18.
    EXPECT_FALSE(gifts.hasMapGiftListByEqualStandLevel(10));
}

TEST_F(RunData, AMistakeInASourceIsNamed)
{
    // "cap" is in no animation list. The message must give the file, the row and the field, so
    // that the mistake can be found in the source.
    assets.source("gamedata/b.json", R"({"effects": [{"name": "x", "animation": "cap"}]})");
    EXPECT_THAT(assets.tryCompile(), ElementsAre(testing::HasSubstr(R"(b.json: effects[0].animation: "cap" is not)")));
}

} // namespace
