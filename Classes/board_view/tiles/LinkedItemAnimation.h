#pragma once

#include "board/level/TileConst.h"

#include <string>

namespace cc {
class Rig;
}
namespace engine {
class Node;
}

/// The portals of a cell, around its centre. `type` holds GameBoardData's portal bits, and `size` is the cell's side.
class LinkedItemAnimation {
public:
    static constexpr int kExitTag = 1;
    static constexpr int kEntranceTag = 2;

    /// Items come out at the top and go in at the bottom. The exit has `kExitTag`, the entrance `kEntranceTag`.
    static engine::Node* createPortal(int type, int size);
    /// On the edges where that conveyor piece's items arrive and leave: the exit first, then the entrance, untagged.
    static engine::Node* createPortal(int type, int size, TileConst conveyor);

    /// Moves the particles of a node made above to a new one. Drawn apart from the skeletons, all the portals of a
    /// board take two draw calls instead of two each.
    static engine::Node* takeParticles(engine::Node& portals);

private:
    static engine::Node* createPortals(int type, int size, TileConst conveyor, bool tagged);
    /// A looping skeleton that carries the particle group of its animation's name.
    static cc::Rig* _createPortal(const std::string& skeleton, const std::string& animation);
};
