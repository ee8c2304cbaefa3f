#pragma once

#include "tests/faults/game/Player.h"

namespace test {

/// A way from the launch through the map and a level, to the offer of the next level or of another try.
struct Tour {
    Player::Setup setup;
    /// What the player does on the way that the player of the other tours does not, if anything.
    const char* errand = nullptr;
    void (*play)(Player&) = [](Player& player) { player.playLevel(); };

    /// Such as "level 20, waits for the hint, then swaps into no line".
    std::string describe() const;
};

/// Tours to what a player brings about only on purpose, or only on the levels of game/levels. `tourAssets` holds the
/// resources with those levels after the shipped ones.
std::vector<Tour> listErrandTours(const std::string& tourAssets);

} // namespace test
