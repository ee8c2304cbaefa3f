/*
 * Checks the binary table of game actions from both ends, the writer in the asset compiler and the
 * reader in GameActionLibrary. One fixture, spelled out byte by byte, ties them together: the
 * writer must produce it and the reader must understand it. Further hand-made tables try the
 * limits of the reader. The last two tests start from JSON sources instead and look at the ids and
 * the complaints that the compiler gives.
 */
#include "tools/assetc/actions/ActionFile.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/LogCapture.h"
#include "vornCore/component/action/GameActionLibrary.h"

using test::bytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Two schemas come first, each a name and its parameter kinds, then two game actions. The first
// has neither an initial state nor a tree. The second has both: an offset of (10, -20), a scale of
// 150 and 50 hundredths, a rotation and a colour, then a node of type 0 around a child of type 1
// that uses all seven kinds. Strings and lists carry their length in front.
const std::string kFixture = bytes("0002 0001 's' 0000"
                                   "     0001 'v' 0007 0001 0002 0003 0004 0005 0006 0007"
                                   "0002"
                                   "00 0000"
                                   "01 0000000a ffffffec 00000096 00000032 0001 0002 fffd 80ff0000"
                                   "0001 0000 0000 0001"
                                   "     0001 0007 00000009 0009 00000032 00000001 00000002 00000064 000000c8"
                                   "               00000001 00000002 00000003 0002 'hi' 0000");

// file refers into library, so it shows the outcome of the latest load without being fetched
// again. It is declared after library because members are initialised in that order.
struct ActionFileTest : testing::Test {
    cc::GameActionLibrary library;
    const cc::ActionFile& file = library.getFile();
    test::FileLoader load = [this](auto& path) { return library.initWithFile(path); };
    test::LogCapture log;
};

TEST_F(ActionFileTest, ReaderAndWriterAgreeWithTheFixture)
{
    using Written = assetc::ActionFile;
    using enum Written::Kind;
    using Ints = std::vector<int>;
    const Written::Node leaf{1, {Ints{9}, Ints{9}, Ints{50}, Ints{1, 2}, Ints{100, 200}, Ints{1, 2, 3}, "hi"}};
    const Written written{
        {{"s"}, {"v", {Int, Short, Float, Point, FinePoint, Vector3, String}}},
        {{}, {Written::InitialState{{10, -20}, {150, 50}, {1, 2, -3}, 0x80ff0000}, Written::Node{0, {}, {leaf}}}}};
    EXPECT_EQ(written.bytes(), kFixture);

    test::expectTruncationsRejected(kFixture, load);
    ASSERT_EQ(file.gameActions.size(), 2u);
    EXPECT_THAT(file.gameActions[1],
                testing::FieldsAre(true, engine::Vec2(10, -20), engine::Vec2(1.5, 0.5), engine::Vec3(1, 2, -3),
                                   engine::Color4B(255, 0, 0, 128), testing::_));
    // The Int and the Short are both 9, and the FinePoint of 100 and 200 hundredths equals the
    // Point (1, 2), so each of the seven slots refers to the first entry of its pool.
    EXPECT_THAT(file.gameActions[1].action.children.at(0).parameters, testing::Each(0)) << "equal values are pooled";
    EXPECT_THAT(std::tie(file.ints[0], file.floats[0], file.points[0], file.vectors[0], file.strings[0]),
                testing::FieldsAre(9, 0.5f, engine::Vec2(1, 2), engine::Vec3(1, 2, 3), "hi"));
}

TEST_F(ActionFileTest, ToleratesWhatTheFormatAllows)
{
    // Three slots for a row of a short and an unknown kind; a child of no type; a negative count of children.
    ASSERT_TRUE(test::loadBytes(bytes("0001 0000 0002 0002 0009  0001 00 0001"
                                      "0000 0003 0005 0002  ffff  0000 0001 0006 ffff"),
                                load));
    const cc::ActionData& root = file.gameActions.at(0).action;
    // The 5 became entry 0 of the int pool. The unknown kind and the surplus third slot take no
    // bytes from the file and stay 0.
    EXPECT_THAT(root.parameters, ElementsAre(0, 0, 0));
    EXPECT_EQ(root.children.at(0).type, -1);
    EXPECT_EQ(library.getIntDataByFindIndex(root.children.at(1).parameters.at(0)), 6);
}

TEST_F(ActionFileTest, RejectsUnknownTypesBadSlotCountsAndEndlessNesting)
{
    // Each level is a node of type 0 with no slots and one child, so a reader that recursed
    // without a limit could run out of stack.
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += "0000 0000 0001";
    // In turn: type 1 where the table has just one schema, a slot count of -1, a slot count of
    // 32767, and the deep chain.
    for (const std::string& node :
         {std::string("0001 0000 0000"), {"0000 ffff 0000"}, {"0000 7fff 0000"}, deep + "ffff"})
        EXPECT_FALSE(test::loadBytes(bytes("0001 0000 0000  0001 00 0001" + node), load)) << node.substr(0, 14);
    // The schema precedes the bad node and is well formed, yet a refused file must leave none of
    // it behind.
    EXPECT_TRUE(file.schema.empty());
}

TEST_F(ActionFileTest, TheCompilerPlacesActionsAroundFixedIds)
{
    test::CompiledAssets assets;
    assets.source("actions/a.json", R"({"first": {"run": ["runAction", "later"]}, "fixed": {"id": 1, "run": "hide"}})")
        .source("actions/b.json", R"({"later": {"start": {"opacity": 7}}})")
        .compile();
    ASSERT_TRUE(library.initWithFile("gameaction.bin"));
    ASSERT_EQ(file.gameActions.size(), 270u);
    // Actions without an id fill the free places in order, so "first" gets 0 and "later" gets 2,
    // since "fixed" holds 1. The reference works although "later" stands in another file. The
    // parameter is an index into the int pool, hence the lookup.
    EXPECT_EQ(library.getIntDataByFindIndex(file.gameActions[0].action.parameters.at(0)), 2);
    EXPECT_EQ(file.gameActions[1].action.type, 50);
    EXPECT_EQ(file.gameActions[2].color.a, 7);
}

TEST_F(ActionFileTest, TheCompilerNamesMistakes)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"first": {}})", "b.json: first: is already defined in actions/a.json"},
        {R"({"x": {"id": 5}})", R"(x.id: is already taken by "first")"},
        {R"({"x": {"run": ["fly", 1]}})", R"(x.run[0]: "fly" is not one of)"},
        {R"({"x": {"run": ["sequence", ["moveBy", 1]]}})", "x.run[1]: moveBy takes 2 parameter(s)"},
        {R"({"x": {"run": ["backOut"]}})", "and one action"},
        {R"({"x": {"run": ["runAction", "y"]}})", R"("y" is not an action)"},
        {R"({"x": {"run": ["catmullRomBy", 1, [[-1, 5]]]}})", "would drop the point"},
        {R"({"x": {"start": {"alpha": 1}}})", "x.start.alpha: unknown key"},
    };
    test::CompiledAssets assets;
    assets.source("actions/a.json", R"({"first": {"id": 5}})");
    // A single matcher in ElementsAre also demands that one mistake brings exactly one complaint.
    for (const auto& [source, complaint] : cases)
        EXPECT_THAT(assets.source("actions/b.json", source).tryCompile(), ElementsAre(HasSubstr(complaint)));
}

} // namespace
