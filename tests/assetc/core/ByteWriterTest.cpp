/*
 * Compares the writer's chained output with exact bytes, then checks that values outside a field's
 * range throw.
 */
#include "tools/assetc/core/ByteWriter.h"

#include "tools/assetc/core/SourceError.h"

#include <gtest/gtest.h>

using namespace assetc;
using namespace std::string_literals;

TEST(ByteWriter, WritesTheReadersByteLayout)
{
    EXPECT_EQ(ByteWriter().int16(-2).int32(0x01020304).littleInt32(0x01020304).bytes(),
              "\xff\xfe\x01\x02\x03\x04\x04\x03\x02\x01"s);
    // A decimal is a count of places, then a big-endian 32-bit integer: 1.23 becomes 2 and 123
    // (0x7b), while -5 needs no places.
    EXPECT_EQ(ByteWriter().decimal(1.23).decimal(-5).decimal(0.1F).bytes(),
              "\x02\0\0\0\x7b\0\xff\xff\xff\xfb\x01\0\0\0\x01"s);
    // The masked form stores the mask after the length and XORs each character with it: 'h' is
    // 0x68, and 0x68 ^ 0x20 is 0x48, 'H'.
    EXPECT_EQ(ByteWriter().string("hi").maskedString("hi", 0x20).bytes(), "\0\x02hi\0\x02\0\x20HI"s);
    EXPECT_EQ(ByteWriter().array2Int16({{}, {7}}).bytes(), "\0\x02\0\0\0\x01\0\x07"s);
}

TEST(ByteWriter, RefusesWhatDoesNotFit)
{
    EXPECT_THROW(ByteWriter().int8(128), SourceError);
    EXPECT_THROW(ByteWriter().uint16(-1), SourceError);
    EXPECT_THROW(ByteWriter().decimal(3e9), SourceError);
    // One character more than a signed 16-bit length can count.
    EXPECT_THROW(ByteWriter().string(std::string(32768, 'x')), SourceError);
}
