#pragma once

#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"

#include <map>

namespace cc {

struct PhysicsRippleSpriteConfig {
    int columns = 16;
    int rows = 10;
    /// Of a ripple of strength 1, in cells.
    int radius = 5;
    /// Seconds between two steps of the water; at 0 or less every update takes one.
    float updateInterval = 1 / 30.f;
};

/// A picture under water: a grid of heights, whose slopes displace what each cell shows.
///
/// `create(file, config)` and `create(texture, config)` give null without a picture, or for an impossible grid.
class PhysicsRippleSprite : public CreateSimpleT<PhysicsRippleSprite, engine::Node> {
public:
    /// In cells, for the sides of the grid and for a radius.
    static constexpr int kMaxCells = 1024;

    using Node::init;
    bool init(const std::string& file, const PhysicsRippleSpriteConfig& config);
    bool init(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config);

    /// Dents the water at a point of this node. The strength scales the radius, not the depth.
    void addRipple(engine::Vec2 position, float strength);
    /// Calms the water, which shows with the next step.
    void reset();
    /// 0 outside the grid. Row 0 is the bottom.
    float getWaterHeight(int column, int row) const;

    void update(float seconds) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

    /// The steps of `init`.
    void initRippleBuffer();
    void initRippleCoeff() { generateRippleCoeff(_config.radius); }
    void initRippleMesh();
    /// The dent of a ripple, row by row over a square of 2 * radius + 1 cells.
    const std::vector<float>& generateRippleCoeff(int radius);

private:
    bool isInGrid(int column, int row) const;
    /// The place of a cell in the height buffers, which have a calm border of one cell.
    size_t cellAt(int column, int row) const { return size_t((row + 1) * (_config.columns + 2) + column + 1); }
    /// Of a crossing of grid lines, as fractions of the picture from its bottom left.
    engine::Vec2 fractionAt(int column, int line) const;
    void propagate();
    engine::Vec2 getRefraction(int column, int row) const;
    void refract();

    PhysicsRippleSpriteConfig _config;
    engine::RefPtr<engine::Texture2D> _texture;
    std::vector<float> _heights;
    std::vector<float> _previousHeights;
    std::map<int, std::vector<float>> _coefficients;
    /// The crossings, line by line from the bottom. Two neighbouring lines make a strip.
    std::vector<engine::Vertex> _vertices;
    std::vector<uint16_t> _stripIndices;
    float _sinceLastStep = 0;
};

} // namespace cc
