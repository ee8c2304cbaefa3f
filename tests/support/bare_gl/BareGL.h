#pragma once

#include "engine/render/Vertex.h"

#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace engine {
class Texture2D;
}

namespace test {

/// Draws quads with the fewest GL calls there can be: what the engine's frames are compared with.
class BareGL {
public:
    static constexpr int kWidth = 720, kHeight = 1280;

    explicit BareGL(int mostQuads);

    void beginFrame() const;
    void draw(engine::Texture2D& texture, std::span<const engine::Quad> quads) const;

private:
    std::vector<uint16_t> _indices;
};

/// By the wall clock, until GL has finished it.
std::chrono::duration<double> timeFrame(const std::function<void()>& drawFrame);

} // namespace test
