/*
 * Checks the reader of compiled guide data against a small file written out by hand, and the asset
 * compiler's writer against the same file. The reader keeps values in pools, and a step's fields
 * are indices into them; the getters take guide, step and field and look the value up. The data
 * manager is a singleton that outlives a test, so each test loads what it reads.
 */
#include "tests/support/BinaryFixtures.h"
#include "tools/assetc/guides/TeachFile.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::Rect;
using engine::Vec2;

namespace {

// One type with every kind; a guide of one step, and an empty guide.
const std::string kFile = test::bytes("0001 0003 'all' 0008 0001 0002 0003 0004 0005 0006 0007 0008"
                                      "0002 0001 0000 0008"
                                      "00000007 0002 'hi' 00000064 000000c8 00000032 0000003c 00000096"
                                      "0002 0003 ffff 000000fa ffffffce 0007"
                                      "0000");

struct TeachDataFile : Test {
    cc::TeachDataManager& data = cc::TeachDataManager::getInstance();
    const test::FileLoader load = [this](const std::string& path) { return data.initWithFile(path); };
};

TEST_F(TeachDataFile, EveryKindIsReadAndSurvivesEveryTruncation)
{
    test::expectTruncationsRejected(kFile, load);
    EXPECT_FALSE(test::loadBytes(test::bytes("0000 0001 0001 0000 0000"), load)) << "an undeclared type";

    // These reads come after a rejected load, so they also show that a failure leaves the last
    // good data in place.
    EXPECT_EQ(data.getTeachDataCount(), 2);
    EXPECT_EQ(data.getTeachDataCountByIndex(1), 0);
    EXPECT_EQ(data.getTeachDataSourceTypeByIndex(0, 0), 0);
    EXPECT_EQ(data.getTeachIntDataBy(0, 0, 0), 7);
    EXPECT_EQ(data.getTeachStringDataBy(0, 0, 1), "hi");
    EXPECT_EQ(data.getTeachRectDataBy(0, 0, 2), Rect(100, 200, 50, 60));
    EXPECT_EQ(data.getTeachFloatDataBy(0, 0, 3), 1.5f);
    EXPECT_THAT(data.getTeachAniDataBy(0, 0, 4), ElementsAre(2, 3));
    EXPECT_EQ(data.getTeachListDataBy(0, 0, 5), -1);
    EXPECT_EQ(data.getTeachVec2DataBy(0, 0, 6), Vec2(2.5f, -0.5f));
    EXPECT_EQ(data.getTeachActionDataBy(0, 0, 7), 7);
    // Whole numbers, choices and actions share one pool. The first 7 goes in at 0, the choice's -1
    // at 1, and the action's 7 is found again at 0. The other kinds have pools of their own, each
    // with its first entry here.
    EXPECT_THAT(data.getTeachDataByIndex(0, 0).fields, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0)) << "the two 7s are one";
}

TEST_F(TeachDataFile, WhatIsNotThereGivesTheFallbacks)
{
    ASSERT_TRUE(test::loadBytes(kFile, load));
    // A guide that doesn't exist gives -1, unlike the empty guide 1, whose count is 0.
    EXPECT_EQ(data.getTeachDataCountByIndex(-1), -1);
    EXPECT_EQ(data.getTeachDataCountByIndex(2), -1);
    EXPECT_EQ(data.getTeachDataSourceTypeByIndex(1, 0), -1);
    // In turn: no such guide, a step past the only one, a field past the last, which is 7, and a
    // negative field.
    for (const auto& [teach, step, k] : {std::tuple(-1, 0, 0), {0, 1, 0}, {0, 0, 8}, {0, 0, -1}}) {
        EXPECT_FALSE(data.checkIndexVaild(teach, step, k));
        EXPECT_EQ(data.getTeachIntDataBy(teach, step, k), 0);
        EXPECT_EQ(data.getTeachActionDataBy(teach, step, k), -1);
        EXPECT_EQ(data.getTeachStringDataBy(teach, step, k), "");
        EXPECT_THAT(data.getTeachAniDataBy(teach, step, k), ElementsAre(-1, -1));
    }
    // Field 5 is a choice and holds index 1 of the number pool. The animation pool has a single
    // entry, at 0, so nothing is found.
    EXPECT_THAT(data.getTeachAniDataBy(0, 0, 5), ElementsAre(-1, -1)) << "an index of another pool";
}

TEST_F(TeachDataFile, UnknownKindsExtraFieldsAndNegativeCountsTakeNoBytes)
{
    ASSERT_TRUE(
        test::loadBytes(test::bytes("0001 0000 0002 0009 0006  0002 ffff 0002 0000 0004 0005 0000 fffe"), load));
    // A negative count reads as an empty guide, not as a missing one. Guide 1 comes out right only
    // if the reader has skipped no bytes for the oddities before it.
    EXPECT_EQ(data.getTeachDataCountByIndex(0), 0);
    EXPECT_THAT(data.getTeachDataByIndex(1, 0).fields, SizeIs(4));
    EXPECT_EQ(data.getTeachListDataBy(1, 0, 1), 5);
    EXPECT_THAT(data.getTeachDataByIndex(1, 1).fields, IsEmpty());
}

// Gives the writer the values that the reading test expects from `kFile`, so a change to the
// format has to be made in both places.
TEST(TeachFileWriter, WritesTheHandWrittenBytes)
{
    using enum assetc::TeachFile::Kind;
    using N = std::vector<double>;
    const assetc::TeachFile::Step step{0,
                                       {N{7}, "hi", N{100, 200, 50, 60}, N{1.5}, N{2, 3}, N{-1}, N{2.5, -0.5}, N{7}}};
    const assetc::TeachFile file{{{"all", {Int, Text, Rect, Decimal, Animation, Choice, Point, Action}}}, {{step}, {}}};
    EXPECT_EQ(file.bytes(), kFile);
}

} // namespace
