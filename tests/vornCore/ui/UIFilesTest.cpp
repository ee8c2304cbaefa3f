/*
 * Feeds hand-made binary files to the manager and reads the results back, for the layout of forms
 * and for the values of their controls. The files are written as text in which bare digits are
 * hexadecimal and quoted parts are characters. Both tests first have cut-off files refused and
 * then check the data that the complete file left in the manager, along with lookups that miss.
 */
#include "tests/support/BinaryFixtures.h"
#include "vornCore/component/ui/UIManager.h"

#include <gmock/gmock.h>

using namespace cc;
using test::bytes;

namespace {

/// A name, a father, and 22 values of which the kind and the x are given.
std::string record(const std::string& names, const std::string& kind, const std::string& x)
{
    // The 22 values are the kind, eight zeros, x, then 20, 30 and 40 for y, width and height, and
    // nine zeros.
    return names + kind + std::string(8 * 4, '0') + x + "0014 001e 0028" + std::string(9 * 4, '0');
}

// One form with six records, whose count has to match the 0006 before its name. The record of kind
// 3 is followed by three more values, and it names a father that comes later in the file. Its x,
// fffe, is a signed -2.
const std::string kLayout =
    bytes("0001 0003 'ani'  0001 0002 0007 0008 0001 's'  0001 0006 0001 'f'" +
          record("0001 'f' 0000", "0000", "0000") + record("0001 'b' 0001 'a'", "0003", "fffe") + "0004 0005 0006" +
          record("0001 'a' 0000", "0000", "000a") + record("0001 'a' 0000", "0000", "000b") +
          record("0001 'o' 0001 'x'", "0000", "000c") + record("0001 'c' 0001 'c'", "0000", "000d"));

const std::string kSchemas = "0001 0001 't' 0006 0001 0002 0003 0004 0005 0006";
// Built from the string above it, which must therefore stay declared first.
const std::string kControls = bytes(kSchemas + "0001 0001 'f' 0003"
                                               "0001 'a' 0000 0006 0002 'hi' fffffffe fffe 80112233 000000fa 0007"
                                               "0001 'n' ffff"
                                               "0001 'b' 0000 0001 0002 'hi'");

} // namespace

TEST(UIFiles, LayoutIsReadAndOutlivesEveryTruncation)
{
    UIManager& ui = UIManager::getInstance();
    test::expectTruncationsRejected(kLayout, [&](auto& path) { return ui.initUIDataWithFile(path); });

    EXPECT_EQ(ui.getBlockRect("f", "b"), engine::Rect(-2, 20, 30, 40));
    EXPECT_EQ(ui.getBlockDataByType("f", "b", FormDataType::ThirdAction), 5);
    // This record is of a kind without the extra values, so the answer is -1 and not 0.
    EXPECT_EQ(ui.getBlockDataByType("f", "a", FormDataType::ThirdAction), -1);
    EXPECT_EQ(ui.getBlockDataByType("f", "a", FormDataType::X), 10) << "the first of a name keeps the index";
    EXPECT_EQ(ui.getBlockFatherName("f", "b"), "a");
    EXPECT_EQ(ui.getUIDataIndexByName("f", "f").elementIndex, 0);
    // The name occurs twice in the file but once in the tree, and "b" hangs beneath it and not
    // beside it.
    EXPECT_THAT(ui.getFormTreeData("f")->children, testing::ElementsAre(testing::Key("a")));
    EXPECT_EQ(ui.getBlockTreeDataByName("f", "b")->name, "b");

    // An orphan, and one that is its own father, have values but no place in the tree.
    EXPECT_EQ(ui.getBlockDataByType("f", "o", FormDataType::X), 12);
    EXPECT_EQ(ui.getBlockTreeDataByName("f", "o"), nullptr);
    EXPECT_EQ(ui.getBlockTreeDataByName("f", "c"), nullptr);

    // Unknown names, indices out of range and the end marker of the types give empty or zero
    // values.
    EXPECT_EQ(ui.getBlockRect("f", "nobody"), engine::Rect());
    EXPECT_EQ(ui.getBlockDataByType(1, 0, FormDataType::Width), 0);
    EXPECT_EQ(ui.getBlockDataByType(0, 0, FormDataType::Count), 0);
    EXPECT_EQ(ui.getAniFileNameByUIAniID(0), "ani");
    EXPECT_EQ(ui.getAniFileNameByUIAniID(1), "unknownFile");
    EXPECT_EQ(ui.getAniFileNameByUIAniID(-1), "unknownFile");
    EXPECT_EQ(ui.createFormByName("f", false), nullptr) << "it has no control data";
}

TEST(UIFiles, ControlValuesArePooledAndOutliveEveryBadFile)
{
    UIManager& ui = UIManager::getInstance();
    const auto load = [&](auto& path) { return ui.initUIControlDataWithFile(path); };
    test::expectTruncationsRejected(kControls, load);
    // Three faults: a control type with no schema, seven values where the schema has six, and a
    // count of ffff. The checks after the loop still find the values loaded before, so a refused
    // file must leave them alone.
    for (const char* element : {"0001 0000", "0000 0007 0000 00000000 0000 00000000 00000000 0000 0000", "0000 ffff"})
        EXPECT_FALSE(test::loadBytes(bytes(kSchemas + "0001 0001 'f' 0001 0001 'a'" + element), load)) << element;

    // The indices point into pools shared by values that are stored alike. The last value finds
    // its pool already holding one entry, so it gets 1.
    EXPECT_THAT(ui.getUISourceControlData("f", "a").valueIndices, testing::ElementsAre(0, 0, 0, 0, 0, 1));
    const ControlValues a(ui.getUISourceControlData("f", "a"));
    EXPECT_EQ(a.string(0), "hi");
    EXPECT_EQ(a.integer(2), -2);
    // The colour is stored with its alpha first, so 80112233 gives alpha 0x80.
    EXPECT_EQ(a.color(3), engine::Color4B(0x11, 0x22, 0x33, 0x80));
    // Numbers are stored in hundredths: 000000fa is 250, which reads as 2.5.
    EXPECT_EQ(a.number(4), 2.5f);
    EXPECT_EQ(a.integer(5), 7);
    EXPECT_EQ(ui.getUISourceControlData("f", "n").controlType, -1);

    const ControlValues b(ui.getUISourceControlData("f", "b"));
    // Equal strings share one entry, so even the addresses are the same.
    EXPECT_EQ(&b.string(0), &a.string(0));
    // This control stores one value of the six. Those left out read as zero, and an index beyond
    // the schema gives an empty string.
    EXPECT_EQ(b.integer(1), 0);
    EXPECT_EQ(b.number(4), 0);
    EXPECT_EQ(b.string(9), "");
}
