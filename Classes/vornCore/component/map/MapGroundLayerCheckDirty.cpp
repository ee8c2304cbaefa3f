/*
 * Draws a ground layer as a single mesh in which just the quads near the view are shown. Each draw
 * projects the corners of the screen back onto the layer's plane, turns the area between them into
 * a range of cells, and changes the mesh when that range differs from the last one. Colour and
 * opacity reach the shader as uniforms, not through the vertices.
 */
#include "vornCore/component/map/MapGroundLayerCheckDirty.h"

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "vornCore/component/base/Cascading.h"
#include "vornCore/component/map/MapManager.h"

#include <glm/matrix.hpp>

#include <algorithm>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace cc {
namespace {

// Pictures are premultiplied, so the opacity scales the colour too.
constexpr const char* MapGroundLayerPositionTextureColor_frag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float opacity;
uniform vec3 color;

void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * vec4(color, 1.0) * opacity;
}
)";

engine::Program* groundProgram()
{
    // Made at the first call and shared by all layers; each layer sets its uniforms on a program
    // state of its own.
    static const engine::RefPtr<engine::Program> program =
        engine::Program::createWithFragmentShader(MapGroundLayerPositionTextureColor_frag);
    return program;
}

/// The box around what a view shows of a node's plane, at any zoom and depth. Nothing when the plane's horizon is in
/// view.
std::optional<Rect> areaInView(const engine::Mat4& nodeToClip)
{
    // The layer lies at z = 0 and clip depth does not matter here, so dropping z on both sides
    // leaves a 3 by 3 matrix that can be inverted.
    const auto xyw = [&](int column) { return Vec3(Vec2(nodeToClip[column]), nodeToClip[column].w); };
    const glm::mat3 planeToClip(xyw(0), xyw(1), xyw(3));
    // A plane seen edge-on, or scaled to nothing, has no inverse.
    if (glm::determinant(planeToClip) == 0)
        return std::nullopt;

    const glm::mat3 clipToPlane = glm::inverse(planeToClip);
    std::optional<Rect> area;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 point = clipToPlane * Vec3(corner, 1);
        // This is 1 / w of the point on the plane; at zero or below, the plane does not lie in
        // front of the camera at this corner.
        if (point.z <= 0)
            return std::nullopt;
        const Rect spot(Vec2(point) / point.z, {});
        area = area.value_or(spot).unitedWith(spot);
    }
    return area;
}

} // namespace

bool MapGroundLayerCheckDirty::initWith(const MulitLayerData* data)
{
    if (!data)
        return false;
    _ground = GroundTiles(MapManager::getInstance().mapData, *data);
    _mesh.reset();
    cascading(this)->setContentSize(_ground.getContentSize());
    setGLProgramState(engine::ProgramState::create(groundProgram()));
    // Has to follow the new program state, which has not yet been given the node's colour and
    // opacity.
    updateUniforms();
    return true;
}

void MapGroundLayerCheckDirty::setOpacity(uint8_t opacity)
{
    // The node must store the value first, since updateUniforms reads it back.
    Node::setOpacity(opacity);
    updateUniforms();
}

void MapGroundLayerCheckDirty::setColor(engine::Color3B color)
{
    Node::setColor(color);
    updateUniforms();
}

void MapGroundLayerCheckDirty::updateUniforms()
{
    // Before initWith there may be no state; the node keeps its colour, and initWith passes it on.
    if (engine::ProgramState* state = getGLProgramState()) {
        const engine::Color4F tint(engine::Color4B(getColor(), getOpacity()));
        state->setUniformFloat("opacity", tint.a);
        state->setUniformVec3("color", {tint.r, tint.g, tint.b});
    }
}

void MapGroundLayerCheckDirty::draw(engine::Renderer& renderer, const engine::Mat4& transform)
{
    constexpr float kGroundGlobalZ = 0;
    // Comes before the mesh is used, because it also builds it. Without a usable area the whole
    // layer is shown.
    updateTiles(areaInView(renderer.getViewProjection() * transform).value_or(Rect({}, _ground.getContentSize())));
    _mesh->draw(renderer, {_texture, getGLProgramState(), {}}, transform, kGroundGlobalZ);
}

int MapGroundLayerCheckDirty::getFirstTextureIndex() const
{
    const std::vector<int>& images = _ground.getUsedImages();
    // The least index, not the first used: images used in the order 3, 1 give 1.
    return images.empty() ? -1 : std::ranges::min(images);
}

void MapGroundLayerCheckDirty::updateTotalQuads()
{
    if (_mesh)
        return;
    const int firstTextureIndex = getFirstTextureIndex();
    _texture = _ground.getTexture(firstTextureIndex);
    if (_texture)
        MapManager::applyTextureFilter(*_texture);

    // Made even for a layer without tiles, where it has no quads, so that draw can rely on it.
    _mesh = engine::makeRef<engine::QuadMesh>(_ground.makeQuads(firstTextureIndex));
    // A new mesh has had no tiles chosen, so the next updateTiles must not take the old range as
    // up to date.
    _cellsInView.reset();
    _quadCells.clear();
    // Same filter and order as makeQuads, so entry n belongs to quad n. Row before column keeps
    // the list sorted for the binary search.
    for (const GroundTiles::Tile& tile : _ground.getTiles()) {
        if (tile.image == firstTextureIndex)
            _quadCells.emplace_back(tile.row, tile.column);
    }
}

void MapGroundLayerCheckDirty::updateTiles(const Rect& area)
{
    updateTotalQuads();
    const CellBounds cells = _ground.getCellsIn(area);
    // Stores the new range and compares the old one in a single step; an empty optional equals no
    // range.
    if (std::exchange(_cellsInView, cells) == cells)
        return;

    const auto firstQuadFrom = [this](int row, int column) {
        return size_t(std::ranges::lower_bound(_quadCells, std::pair(row, column)) - _quadCells.begin());
    };
    _mesh->hideAll();
    for (int row = cells.minRow; row <= cells.maxRow; ++row) {
        // The end is exclusive. For columns 1 to 3 of row 2, with quads 0, 1 and 2 at columns 0, 2
        // and 5, the search gives 1 and 2, so quad 1 is shown.
        const size_t end = firstQuadFrom(row, cells.maxColumn + 1);
        for (size_t quad = firstQuadFrom(row, cells.minColumn); quad < end; ++quad)
            _mesh->show(quad);
    }
}

} // namespace cc
