#pragma once

#include "engine/render/QuadMesh.h"
#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"
#include "vornCore/component/map/GroundTiles.h"

#include <optional>

namespace cc {

/// A ground layer of the loaded map that draws only the tiles in view, and only those of one image: the one with the
/// least index. It takes its own colour and opacity, but not those that a parent cascades.
class MapGroundLayerCheckDirty : public CreateSimpleT<MapGroundLayerCheckDirty, engine::Node> {
public:
    /// Keeps nothing of `data`. False for null.
    bool initWith(const MulitLayerData* data);

    void setOpacity(uint8_t opacity) override;
    void setColor(engine::Color3B color) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

    engine::Mat4 tileToNodeTransform() const { return _ground.tileToNodeTransform(); }
    /// -1 for a layer without tiles.
    int getFirstTextureIndex() const;
    /// Builds the quads, unless that has been done.
    void updateTotalQuads();
    /// Chooses the tiles that show in an area of this node.
    void updateTiles(const engine::Rect& area);
    /// Null until the quads are built.
    const engine::QuadMesh* getMesh() const { return _mesh; }

private:
    void updateUniforms();

    GroundTiles _ground;
    engine::RefPtr<engine::Texture2D> _texture;
    engine::RefPtr<engine::QuadMesh> _mesh;
    /// The (row, column) of each quad, which makes it sorted.
    std::vector<std::pair<int, int>> _quadCells;
    std::optional<CellBounds> _cellsInView;
};

} // namespace cc
