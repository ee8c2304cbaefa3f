#pragma once

#include "tests/support/BinaryFixtures.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/particle/data/ParticleFile.h"

#include <gtest/gtest.h>

namespace test {

/// The decimals from `first` to `last`, one after another.
inline std::string decimals(int first, int last)
{
    std::string all;
    for (int value = first; value <= last; ++value)
        all += bytes("00 000000") + char(value);
    return all;
}

/// One of everything, with values that tell neighbouring fields apart.
inline std::string handWrittenFile()
{
    return bytes("006a 0001'p'"
                 // an atlas with a frame of two rectangles
                 "00000001 0001'a' 0005'a.png' 00000001 0001'f' 00000002 00100020 00300040 ffff0005 00010002"
                 // a group, its layer, an emitter and its child
                 "00000001 0001'g' 0000 010000000f 0000000002 00000003 0001'm'"
                 "00000001 0001'l' 0000 0000000004 0000000005 00000006 0000"
                 "00000001 0001'e' 0000000007 0000000008 ffffffff 0000"
                 "00000001 0001'c' 0000000000 0000000000 00000009 0000 00000000"
                 // a record
                 "00000001 0001'e' 0005'g'5c'l'5c'e' 0001'm' 0001'f' 0001'a' 0001'd' 0001'z'"
                 "01 00 01 02 0000001e 0100000019 00000004 02 01 00 01 0302 0001 00 03"
                 "00 01 00 00 01 00 01 0001'y'"
                 "00000001 00000001 0000000032 0001'g' 00000007 0100000005 0001's' 00000000"
                 "0001 0009 0000000001 0000000002 00000002 0000000000 0000000003 0000000064 0000000004"
                 // a zone, a clip texture and a dynamic texture
                 "0001 0001'z' 0003 fffe 00000001 20001000"
                 "0001 0001'k' 0001'f' 00000004 00000002"
                 "0001 0001'y' 0001'k' 01 01 00000001 0005 0002"
                 // a path of one point
                 "0001 0001'm'") +
           decimals(1, 6) + bytes("00 00000003 1e 01 00000001 01") + decimals(7, 8) + bytes("02") + decimals(9, 26) +
           bytes("01 00 03") + decimals(27, 32) + bytes("00 01 04") + decimals(33, 38) + bytes("01 00 05") +
           decimals(39, 42) + bytes("0001 00000001 0001'g' 05000000 0000000002 0001's'");
}

/// Reads a file from memory, and expects that to reach its end without a fault.
inline cc::ParticleFile parseParticleFile(const std::string& file)
{
    cc::InputStream in(file.data(), file.size());
    cc::ParticleFile parsed = readParticleFile(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.remaining(), 0u);
    return parsed;
}

} // namespace test
