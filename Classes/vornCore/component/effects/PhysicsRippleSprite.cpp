/*
 * Simulates waves on a grid of heights and bends a picture by moving texture coordinates, while
 * the vertices keep their positions. Ripples add a precomputed dent to the current heights. Once
 * enough time has passed, update computes the next heights from the current and the previous
 * buffer, swaps the two, and derives new coordinates from the slopes. Drawing sends the mesh strip
 * by strip and changes nothing, so a dent is not seen before the next step.
 */
#include "vornCore/component/effects/PhysicsRippleSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "vornCore/component/base/ClampedInt.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace cc {
namespace {

constexpr float kDentDepth = 256;
/// Each step takes one part in this many off a wave.
constexpr float kDamping = 32;
/// The difference in height that would displace by the whole picture.
constexpr float kSlopePerPicture = 4096;
constexpr float kMaxDisplacement = 0.5f;

Vec2 texCoordsAt(Vec2 fraction)
{
    return {fraction.x, 1 - fraction.y};
}

} // namespace

bool PhysicsRippleSprite::init(const std::string& file, const PhysicsRippleSpriteConfig& config)
{
    return init(engine::TextureCache::getInstance().addImage(file), config);
}

bool PhysicsRippleSprite::init(engine::Texture2D* texture, const PhysicsRippleSpriteConfig& config)
{
    if (!texture || std::min(config.columns, config.rows) < 1 || std::max(config.columns, config.rows) > kMaxCells)
        return false;
    // The order matters: the buffers and the mesh take their size from the config, and the mesh
    // also from the content size.
    _texture = texture;
    _config = config;
    setContentSize(texture->getContentSize());
    initRippleBuffer();
    initRippleCoeff();
    initRippleMesh();
    scheduleUpdate();
    return true;
}

void PhysicsRippleSprite::initRippleBuffer()
{
    // The cell diagonally past the grid's far corner is the border's last, so one more is the full
    // size: 16 by 10 cells give 215 + 1, or 18 times 12.
    _heights.assign(cellAt(_config.columns, _config.rows) + 1, 0);
    _previousHeights = _heights;
}

void PhysicsRippleSprite::initRippleMesh()
{
    _vertices.clear();
    for (int line = 0; line <= _config.rows; ++line) {
        for (int column = 0; column <= _config.columns; ++column) {
            const Vec2 fraction = fractionAt(column, line);
            _vertices.push_back({{fraction * getContentSize().toVec2(), 0}, {}, texCoordsAt(fraction)});
        }
    }

    _stripIndices.clear();
    // Indices count from the strip's own first vertex, so one list serves every strip and 16 bits
    // are enough: at 1024 columns the highest is 2049. With 16 columns the first cell gives 0, 17,
    // 1 and 17, 1, 18.
    for (int below = 0; below < _config.columns; ++below) {
        const int above = below + _config.columns + 1;
        for (const int index : {below, above, below + 1, above, below + 1, above + 1})
            _stripIndices.push_back(uint16_t(index));
    }
}

const std::vector<float>& PhysicsRippleSprite::generateRippleCoeff(int radius)
{
    radius = std::clamp(radius, 1, kMaxCells);
    std::vector<float>& table = _coefficients[radius];
    if (!table.empty())
        return table;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float reach = std::hypot(float(dx), float(dy)) / float(radius);
            // A smooth bowl: -512 at the centre, -256 at half the radius, 0 at the rim and in the
            // corners beyond.
            table.push_back(reach <= 1 ? -kDentDepth * (std::cos(engine::kPi * reach) + 1) : 0);
        }
    }
    return table;
}

void PhysicsRippleSprite::addRipple(Vec2 position, float strength)
{
    // A centre clamped to this cannot touch the grid: 3072 less the largest radius is 2048, past
    // the last possible column.
    constexpr int kFarOutside = 3 * kMaxCells;
    if (!_texture)
        return;
    const int radius = clampedInt(float(_config.radius) * strength, 1, kMaxCells);
    const Vec2 cell = position / getContentSize().toVec2() * Vec2(_config.columns, _config.rows);
    const int column = clampedInt(cell.x, -kFarOutside, kFarOutside),
              row = clampedInt(cell.y, -kFarOutside, kFarOutside);

    auto dent = generateRippleCoeff(radius).begin();
    // The table advances with each cell of the square, inside the grid or not; otherwise a ripple
    // cut off by an edge would be skewed.
    for (int y = row - radius; y <= row + radius; ++y) {
        for (int x = column - radius; x <= column + radius; ++x, ++dent) {
            if (isInGrid(x, y))
                _heights[cellAt(x, y)] += *dent;
        }
    }
}

void PhysicsRippleSprite::reset()
{
    initRippleBuffer();
    _sinceLastStep = 0;
}

float PhysicsRippleSprite::getWaterHeight(int column, int row) const
{
    return isInGrid(column, row) ? _heights[cellAt(column, row)] : 0;
}

bool PhysicsRippleSprite::isInGrid(int column, int row) const
{
    return _texture && column >= 0 && column < _config.columns && row >= 0 && row < _config.rows;
}

Vec2 PhysicsRippleSprite::fractionAt(int column, int line) const
{
    return Vec2(column, line) / Vec2(_config.columns, _config.rows);
}

void PhysicsRippleSprite::update(float seconds)
{
    _sinceLastStep += seconds;
    if (!_texture || _sinceLastStep < _config.updateInterval)
        return;
    // A late frame takes one step and drops the other whole ones: at an interval of 0.25, 0.6
    // seconds leave 0.1. An interval of 0 is kept from fmod, which would give NaN.
    _sinceLastStep = _config.updateInterval > 0 ? std::fmod(_sinceLastStep, _config.updateInterval) : 0;
    propagate();
    refract();
}

void PhysicsRippleSprite::propagate()
{
    for (int y = 0; y < _config.rows; ++y) {
        for (int x = 0; x < _config.columns; ++x) {
            // The border is read but not written here, so it stays 0 and spares the edge cells a
            // bounds check.
            const float around = _heights[cellAt(x, y - 1)] + _heights[cellAt(x, y + 1)] + _heights[cellAt(x - 1, y)] +
                                 _heights[cellAt(x + 1, y)];
            float& next = _previousHeights[cellAt(x, y)];
            // Until this line next holds the height from one step before the current one. A calm
            // cell beside a single -512 gets -256, and damping makes that -248.
            next = around / 2 - next;
            next -= next / kDamping;
        }
    }
    _heights.swap(_previousHeights);
}

Vec2 PhysicsRippleSprite::getRefraction(int column, int row) const
{
    const Vec2 slope(_heights[cellAt(column, row + 1)] - _heights[cellAt(column, row - 1)],
                     _heights[cellAt(column - 1, row)] - _heights[cellAt(column + 1, row)]);
    // A difference of 512 shifts by an eighth of the picture; from 2048 on, the limit of a half
    // holds.
    return glm::clamp(slope / kSlopePerPicture, -kMaxDisplacement, kMaxDisplacement);
}

void PhysicsRippleSprite::refract()
{
    // A crossing goes with the cell that it is the bottom left of; those on the far edges with the nearest cell.
    auto vertex = _vertices.begin();
    for (int line = 0; line <= _config.rows; ++line) {
        for (int column = 0; column <= _config.columns; ++column, ++vertex) {
            // Starts from the undisturbed place each time, so shifts do not add up from step to
            // step.
            vertex->texCoords = texCoordsAt(fractionAt(column, line)) +
                                getRefraction(std::min(column, _config.columns - 1), std::min(line, _config.rows - 1));
        }
    }
}

void PhysicsRippleSprite::draw(engine::Renderer& renderer, const engine::Mat4& transform)
{
    const size_t lineLength = size_t(_config.columns) + 1;
    // Ends before the top line, which has no line above it to pair with; without a mesh nothing is
    // drawn.
    for (size_t first = 0; first + lineLength < _vertices.size(); first += lineLength) {
        renderer.drawTriangles({_texture, getGLProgramState(), {}}, std::span(_vertices).subspan(first, 2 * lineLength),
                               _stripIndices, transform, getGlobalZOrder());
    }
}

} // namespace cc
