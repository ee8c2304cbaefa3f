/*
 * Loads small binary tables and variables into the data manager and reads them back cell by cell.
 * The fixtures are first compared with what the asset tools write, which ties reader and writer to
 * one format. Bad input goes through the same loaders, so the tests can also see that a refused
 * load leaves earlier data alone.
 */
#include "vornCore/component/editorData/EditorDataManager.h"

#include "engine/core/Scheduler.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tools/assetc/gamedata/GameDataFile.h"
#include "tools/assetc/gamedata/SceneFiles.h"

#include <gmock/gmock.h>

using test::bytes;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = cc::EditorDataManager::ObserverMode;

namespace {

// Table "a" has four columns and two rows, the first with one link. Table "b" has no columns and
// no rows.
const std::string kGameData = bytes("0002"
                                    "0001 'a' 0004 0000 0000 0001 0000 0002 0000 0004 0000"
                                    "0001 'b' 0000"
                                    "0000"
                                    "0002"
                                    "0001 0001 0002 0003 fffc  0004 0002 'hi' 00000007 0001 fffe 0007"
                                    "0000                      0004 0002 'hi' 00010000 0001 fffe ffff"
                                    "0000");
const std::string kVariables = bytes("0003 00 00 01 02 02 01");

struct EditorData : testing::Test {
    cc::EditorDataManager data;
    test::LogCapture log;
    // Both loaders work on the fixture's one manager, so successive loads act on the same state.
    test::FileLoader loadTables = [this](auto& path) { return data.initGameDataWithFile(path); };
    test::FileLoader loadVariables = [this](auto& path) { return data.initSystemVariatesAndQuestVarWithFile(path); };
};

TEST_F(EditorData, TheWritersGiveTheFixtures)
{
    using File = assetc::GameDataFile;
    using enum File::Kind;
    const File file{{{"a",
                      {String, Int, Pair, Short},
                      {{{"hi", 7, File::Pair{1, -2}, 7}, {{1, 2, 3, -4}}}, {{"hi", 65536, File::Pair{1, -2}, -1}}}},
                     {"b"}}};
    EXPECT_EQ(file.bytes(), kGameData);
    EXPECT_EQ(assetc::systemVariablesFile({0, 2, 1}), kVariables);
}

TEST_F(EditorData, ReadsPooledCellsAndLinksAndKeepsThemThroughBadLoads)
{
    // The reads below depend on this helper having loaded the whole file as well as its cut
    // versions. The bad file after it must not disturb those tables.
    test::expectTruncationsRejected(kGameData, loadTables);
    EXPECT_FALSE(test::loadBytes(bytes("0001 0000 0001 0004 0000  0000  0001 0000 0002 0005 0006"), loadTables))
        << "two values in a table of one column";

    EXPECT_EQ(data.getDataCountByType(0), 2);
    EXPECT_EQ(data.getElementCountByType(0), 4);
    EXPECT_EQ(data.getString(0, 1, 0), "hi");
    EXPECT_EQ(data.getValue(0, 1, 1), 65536);
    EXPECT_THAT(data.getVector(0, 1, 2), ElementsAre(1, -2));
    EXPECT_EQ(data.getValue(0, 1, 3), -1);
    EXPECT_EQ(*static_cast<const int*>(data.getData(0, 0, 1)), 7);
    // Equal values are stored once: the Int 7 and the Short 7 of row 0 have one address, as do the
    // two "hi" strings. Writing through such a pointer would change several cells.
    EXPECT_EQ(data.getData(0, 0, 1), data.getData(0, 0, 3)) << "ints and shorts share a pool";
    EXPECT_EQ(data.getData(0, 0, 0), data.getData(0, 1, 0));
    EXPECT_THAT((std::array{data.getLinkDataCount(0, 0), data.getLinkDataType(0, 0, 0), data.getLinkDataIndex(0, 0, 0),
                            data.getLinkDataValue1(0, 0, 0), data.getLinkDataValue2(0, 0, 0)}),
                ElementsAre(1, 1, 2, 3, -4));
}

TEST_F(EditorData, MissesGiveTheAbsentValue)
{
    ASSERT_TRUE(test::loadBytes(kGameData, loadTables));
    // In turn: a negative table, one past the last, a table without rows, a negative row, one past
    // the last, and a column past the fourth.
    for (const auto& [type, row, col] : {std::array{-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, 4}})
        EXPECT_EQ(data.getData(type, row, col), nullptr);
    // Asking for the wrong kind gives 0 or an empty value, while a missing link gives -1.
    EXPECT_EQ(data.getValue(0, 0, 0), 0);
    EXPECT_EQ(data.getString(0, 0, 1), "");
    EXPECT_THAT(data.getVector(0, 0, 1), IsEmpty());
    EXPECT_EQ(data.getElementCountByType(1), 0);
    EXPECT_EQ(data.getLinkDataCount(0, 2), -1);
    EXPECT_EQ(data.getLinkDataIndex(0, 0, 1), -1);

    // Kind 9 is unknown. Its cell must not use up the 5, which belongs to the second column.
    ASSERT_TRUE(test::loadBytes(bytes("0001 0000 0002 0009 0000 0004 0000  0000  0001 0000 0002 0005"), loadTables));
    EXPECT_EQ(data.getData(0, 0, 0), nullptr) << "a column of an unknown kind takes no bytes";
    EXPECT_EQ(data.getValue(0, 0, 1), 5);
}

TEST_F(EditorData, SystemVariablesWrapAndResetByFlag)
{
    test::expectTruncationsRejected(kVariables, loadVariables);
    // With one variable only index 0 is valid, so indices 1 and ff are both refused.
    EXPECT_FALSE(test::loadBytes(bytes("0001 01 00"), loadVariables));
    EXPECT_FALSE(test::loadBytes(bytes("0001 ff 00"), loadVariables));
    const auto values = [&] {
        std::vector<int> all;
        for (int i = -1; i <= 3; ++i)
            all.push_back(data.getSystemVariateValue(i));
        return all;
    };
    for (int i = -1; i <= 3; ++i)
        data.setSystemVariateValue(i, 32767);
    // Values are 16 bits wide, so 32767 + 1 wraps to -32768.
    data.changeSystemVariateValue(0, 1);
    // Only variable 1, which has flag 2, goes back to 0. Loading the file again must keep the
    // current values, and the indices -1 and 3 do not exist and read as -1.
    data.resetLocalLSystemVariates();
    ASSERT_TRUE(test::loadBytes(kVariables, loadVariables));
    EXPECT_THAT(values(), ElementsAre(-1, -32768, 0, 32767, -1));
    data.clearAllSystemVariates();
    EXPECT_THAT(values(), ElementsAre(-1, 0, 0, 0, -1));
}

TEST_F(EditorData, ObserversRunWhenTheirModeSays)
{
    ASSERT_TRUE(test::loadBytes(kVariables, loadVariables));
    std::vector<std::array<int, 3>> calls;
    const auto setUnder = [&](Mode mode, int value) {
        data.setSystemVariateObserver(0, mode, [&](int before, int after) {
            // The third number is what the manager holds at the time of the call: the old value
            // under BeforeStore, the new one under AfterStore.
            calls.push_back({before, after, data.getSystemVariateValue(0)});
        });
        data.setSystemVariateValue(0, value);
    };
    setUnder(Mode::BeforeStore, 1);
    setUnder(Mode::AfterStore, 2);
    // An unknown mode never calls its observer, though the 9 is still stored.
    setUnder(Mode(7), 9);
    setUnder(Mode::Posted, 3); // dropped, as its observer is replaced before the next turn
    setUnder(Mode::Posted, 4);
    EXPECT_EQ(calls.size(), 2u);
    engine::Scheduler::getInstance().update(0);
    // The values go 0, 1, 2, 9, 3, 4. Only the last posted change survives, so its call reports 3
    // to 4.
    EXPECT_THAT(calls, ElementsAre(std::array{0, 1, 0}, std::array{1, 2, 2}, std::array{3, 4, 4}));
}

} // namespace
