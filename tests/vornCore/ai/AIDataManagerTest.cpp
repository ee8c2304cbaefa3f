/*
 * Loads hand-made binary files into AIDataManager and looks at the result. Conditions and actions
 * keep no values themselves, only indices into pools for ints, strings and lists, so the tests
 * check both sides. A schema tells which kinds of parameters follow a type number, and a later
 * file adds to what is already there.
 */
#include "vornCore/component/ai/AIDataManager.h"

#include "tests/support/BinaryFixtures.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// After the schemas comes one type, "bat", with one state, "idle", of two blocks. The first block
// has two conditions, one action and one else-action; the second is empty.
const std::string kFile = test::bytes("0001  0007 0002 0002 0001"                     // condition 7: int16, string
                                      "0001  0003 0006 0000 0003 0004 0009 0005 0006" // action 3, with an unknown kind
                                      "0001 0003 'bat'  0001 0004 'idle'  0002"
                                      "0002 0001 0001"
                                      "ff 0007 fffe 0001 'a'   01 0007 fffe 0001 'b'"
                                      "0003 00010000 0001 'c' 0005 00000001 ffffffff 00000001 00000008"
                                      "0063" // an else-action without a schema
                                      "0000 0000 0000");

TEST(AIDataManager, ReadsParametersIntoPoolsAndRefusesEveryTruncation)
{
    cc::AIDataManager ai;
    test::expectTruncationsRejected(kFile, [&](const std::string& path) { return ai.initWithFile(path); });

    // These counts fit a single load, so none of the refused truncations may have left anything
    // behind.
    ASSERT_EQ(ai.types.size(), 1u);
    EXPECT_EQ(ai.types[0].name, "bat");
    const cc::AIState& state = ai.types[0].states.at(0);
    EXPECT_EQ(state.name, "idle");
    ASSERT_EQ(state.blocks.size(), 2u);
    const cc::AICondActionBlock& block = state.blocks[0];
    EXPECT_EQ(block.conds.at(0).flag, -1);
    EXPECT_EQ(block.conds.at(0).type, 7);
    // Equal values are not shared here: the second condition's -2 gets an entry of its own at
    // index 1.
    EXPECT_THAT(block.conds.at(1).params, ElementsAre(1, 1));
    // In order: 65536 at int 2, "c" at string 2, 5 at int 3, then lists 0 and 1. The unknown kind
    // 9 takes neither bytes nor an index, so six kinds give five parameters.
    EXPECT_THAT(block.actions.at(0).params, ElementsAre(2, 2, 3, 0, 1));
    EXPECT_THAT(block.elseActions.at(0).params, IsEmpty());
    // A type number without a schema, 99 here, is found in the table with the id -1 and reads no
    // parameters.
    EXPECT_EQ(ai.actionSchemas.at(99).id, -1);
    EXPECT_THAT(ai.intPool, ElementsAre(-2, -2, 65536, 5));
    EXPECT_THAT(ai.stringPool, ElementsAre("a", "b", "c"));
    EXPECT_THAT(ai.listPool, ElementsAre(ElementsAre(1, -1), ElementsAre(8)));
}

TEST(AIDataManager, ASecondFileAddsToTheFirst)
{
    cc::AIDataManager ai;
    const auto load = [&](const std::string& path) { return ai.initWithFile(path); };
    const std::string start =
        test::bytes("0001 0007 0001 0006  0000  0001 0000 0001 0000 0001  0001 0000 0000  00 0007");
    ASSERT_TRUE(test::loadBytes(kFile, load));
    // The list claims 7fffffff entries but only one follows.
    EXPECT_FALSE(test::loadBytes(start + test::bytes("7fffffff 00000004"), load));
    // The refused file gave condition 7 a single kind, so the two from the first file must still
    // be in place.
    EXPECT_EQ(ai.condSchemas.at(7).kinds.size(), 2u);

    ASSERT_TRUE(test::loadBytes(start + test::bytes("00000001 00000004"), load));
    // The first file filled lists 0 and 1, so the new list gets index 2.
    EXPECT_THAT(ai.types.at(1).states.at(0).blocks.at(0).conds.at(0).params, ElementsAre(2));
    EXPECT_THAT(ai.listPool.at(2), ElementsAre(4));
}

} // namespace
