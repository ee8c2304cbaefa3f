/*
 * Reads hand-written bytes through the stream, first with well-formed values and then with reads
 * that leave the data. The first test consumes one buffer in order, so a read that takes the wrong
 * number of bytes upsets those after it. The second shows that a failure stays with the stream.
 */
#include "vornCore/component/data/InputStream.h"

#include "tests/support/BinaryFixtures.h"

#include <gmock/gmock.h>

using cc::InputStream;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(InputStream, DecodesEveryKindOfValue)
{
    // The J readers take the most significant byte first and the plain ones the least, so 04030201
    // reads as 0x01020304.
    const std::string data = test::bytes("ff ff 02 01 fffe fffffffd 0102030405060708 feff 04030201 0807060504030201"
                                         "03 000005dc 00 fffffffb 0002 'hi' 0002 99 20 'HI' 0000 99 20"
                                         "0002 0000 0003 0001 0002 ffff 0001 0001 00010000");
    InputStream in(data.data(), data.size());
    EXPECT_EQ(in.ReadInt8(), -1);
    EXPECT_EQ(in.ReadUInt8(), 255);
    // The byte 2 counts as false and the byte 1 as true.
    EXPECT_FALSE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadJInt16(), -2);
    // Goes back over the same two bytes to read them unsigned.
    in.Skip(-2);
    EXPECT_EQ(in.ReadJUInt16(), 0xfffe);
    EXPECT_EQ(in.ReadJInt32(), -3);
    EXPECT_EQ(in.ReadJInt64(), 0x0102030405060708);
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(in.ReadInt32(), 0x01020304);
    EXPECT_EQ(in.ReadInt64(), 0x0102030405060708);
    // A count of decimals comes before the integer: 3 and 1500 give 1.5, 0 and -5 give -5.
    EXPECT_EQ(in.ReadJFloat(), 1.5f);
    EXPECT_EQ(in.ReadJFloat(), -5.0f);
    EXPECT_EQ(in.ReadStringUTF8(), "hi");
    EXPECT_EQ(in.ReadEncryptStringUTF8(), "hi");
    // Even an empty string carries its two bytes after the length, and they must be consumed to
    // keep the next read aligned.
    EXPECT_EQ(in.ReadEncryptStringUTF8(), "");
    EXPECT_THAT(in.ReadArray2Int16(), ElementsAre(IsEmpty(), ElementsAre(1, 2, -1)));
    EXPECT_THAT(in.ReadArray2Int32(), ElementsAre(ElementsAre(65536)));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_FALSE(in.failed());
    in.reset();
    EXPECT_EQ(in.ReadInt8(), -1);
}

TEST(InputStream, FailsForGoodOnAnythingOutOfBounds)
{
    // Five bytes in all. Both leading pairs, taken as a length or a count, ask for far more than
    // is left.
    const std::string data = test::bytes("ffff 7fff 01");
    const std::function<void(InputStream&)> misreads[] = {
        [](auto& in) { EXPECT_EQ(in.ReadJInt64(), 0); },
        [](auto& in) { EXPECT_EQ(in.ReadStringUTF8(), ""); },
        [](auto& in) { EXPECT_THAT((in.Skip(2), in.ReadArray1Int32()), IsEmpty()); },
        [](auto& in) { in.Skip(-1); },
        [](auto& in) { in.Skip(6); },
        [](auto& in) { EXPECT_EQ(in.checkCount(INT64_MAX, 4), 0u); },
        [](auto& in) {
            std::vector<uint8_t> block(6, 9);
            in.ReadUInt8Array(block);
            EXPECT_THAT(block, testing::Each(0));
        },
    };
    for (const auto& misread : misreads) {
        InputStream in(data.data(), data.size());
        misread(in);
        in.reset();
        // The first byte is 0xff, so reading 0 after the reset shows that the reset did not clear
        // the failure.
        EXPECT_EQ(in.ReadUInt8(), 0);
        EXPECT_TRUE(in.failed()) << "case " << &misread - misreads;
    }
}

} // namespace
