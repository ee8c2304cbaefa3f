#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace assetc {

/// The content of "gameaction.bin". Types and game actions are known by their positions.
struct ActionFile {
    /// `Float` and `FinePoint` hold hundredths.
    enum class Kind { Int = 1, Short, Float, Point, FinePoint, Vector3, String };
    /// The stored integers of a number, point or vector, or a string.
    using Value = std::variant<std::vector<int>, std::string>;

    struct Type {
        std::string name;
        std::vector<Kind> slots;
    };

    struct Node {
        int type = 0;
        std::vector<Value> values;
        std::vector<Node> children;
    };

    struct InitialState {
        std::array<int, 2> offset{};
        std::array<int, 2> scalePercent{100, 100};
        std::array<int, 3> rotation{};
        std::uint32_t argb = 0xffffffff;
    };

    struct GameAction {
        std::optional<InitialState> initialState;
        std::optional<Node> root;
    };

    std::string bytes() const;

    std::vector<Type> types;
    std::vector<GameAction> actions;
};

} // namespace assetc
