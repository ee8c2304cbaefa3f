#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "vornCore/component/data/ValuePool.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace cc {

class InputStream;

/// The parameters that the nodes of one action type carry.
struct SourceActionType {
    /// How a value is stored. `Float` and `FinePoint` are stored in hundredths.
    enum class BaseElementType : int32_t { Int = 1, Short, Float, Point, FinePoint, Vector3, String };

    std::string name;
    std::vector<BaseElementType> elementKinds;
};

/// One node of an action tree.
struct ActionData {
    int type = -1;
    /// Set on the root of a game action that has a tree.
    bool hasAction = false;
    /// For each slot, the index of its value in the pool of the slot's kind.
    std::vector<int> parameters;
    std::vector<ActionData> children;
};

/// A game action: the state that its node is put in first, if any, and its tree.
struct ControlActionData {
    bool hasInit = false;
    /// Added to the node's position.
    engine::Vec2 position{0, 0};
    engine::Vec2 scale{1, 1};
    engine::Vec3 rotation{0, 0, 0};
    engine::Color4B color{255, 255, 255, 255};
    ActionData action;
};

struct compareVec2 {
    bool operator()(engine::Vec2 a, engine::Vec2 b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};

struct compareVec3 {
    bool operator()(engine::Vec3 a, engine::Vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// The content of "gameaction.bin".
class ActionFile {
public:
    /// Beyond these a file is refused: they bound the stack and the memory that a few bytes can claim.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxSlots = 256;

    /// Appends the stream's types and game actions.
    void read(InputStream& in);
    void readActionData(InputStream& in, ActionData& node, int depth = 0);

    std::vector<SourceActionType> schema;
    std::vector<ControlActionData> gameActions;
    ValuePool<int> ints;
    ValuePool<std::string> strings;
    ValuePool<float> floats;
    ValuePool<engine::Vec2, compareVec2> points;
    ValuePool<engine::Vec3, compareVec3> vectors;

private:
    ControlActionData readGameAction(InputStream& in);
    int readPooledValue(InputStream& in, SourceActionType::BaseElementType kind);
};

} // namespace cc
