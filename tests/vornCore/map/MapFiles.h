#pragma once

#include "tests/support/BinaryFixtures.h"

#include <string>

namespace test {

/// A map of 3 by 2 tiles of 64 by 48 pixels, whose companion files are "i" and "b". Its pictures are "quarters" and the
/// plain yellow "sand".
inline const std::string kMap = bytes("0001 'i' 0001 'b' 0003 0002 40 30 0004"
                                      "00  0000 ffff 0008  0004 ffff ffff  0001 ffff 0007" // ground
                                      "05"                                                 // of an unknown kind
                                      "01  00000003 0001 0002 0000"                        // build 0 at column 2, row 1
                                      "    00000001 00020001 005a 0032 00c8 01ff 0080 0000 00ff 0005 0006"
                                      "    0002 ffff 0001 0004 0000"
                                      "00  ffff ffff ffff ffff ffff ffff  0000" // empty ground
                                      "00 01 02  0a 0b ff  0000");
/// Tiles 0 to 7 are the quarters under that transform.
inline const std::string kItems = bytes("02 0008 'quarters' 0004 'sand'"
                                        "0002  00 0000 0000 0020 0020  01 0000 0000 0008 0008"
                                        "0009  000000 000001 000002 000003 000004 000005 000006 000007 000100");
/// One build of one piece: the upper half of the quarters, turned by 90 degrees.
inline const std::string kBuilds = bytes("01 02 aabb  01 0008 'quarters'  0001 00 0000 0000 0020 0010  00 0000"
                                         "01 00 000a 0014 03");

} // namespace test
