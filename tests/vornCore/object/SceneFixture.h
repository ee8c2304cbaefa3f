#pragma once

#include "tests/support/BinaryFixtures.h"

#include <string>

namespace test {

/// A scene of two classes and four actors: one of each class, one of a class without a creator, and one of no class.
inline const std::string kScene =
    bytes("0001 'a' fffffffe 0001 'b' 0001 'c' 0001 'd'"
          "0002  0009 03 ff 0004 'tree'  0005 00 01 0004 'card'"
          "0004"
          "0001 'x' 0000 0000 0000  000e 0000 0001 0002 0003 0004 0005 0006 0064 00c8 005a 00b4 0078 00dc 002a  07"
          "0000 0000 0000 0000      000d 0000 0001 0000 0000 0000 0000 0000 012c 00c8 0000 0000 0000 0000       fe"
          "0000 0000 0000 0000      0002 0000 0000  00" // of a class without a creator
          "0000 0000 0000 0000      0002 0000 0063  00" // of no class
          "0000");

} // namespace test
