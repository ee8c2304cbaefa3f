#pragma once

namespace test {

/// How many levels the game ships: those of the build's "Resources/data/levels.json", so that a level added to the
/// game needs no test to be told of it. 0 when the file cannot be read.
int shippedLevelCount();

} // namespace test
