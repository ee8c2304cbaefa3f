#pragma once

#include "engine/render/QuadMesh.h"
#include "engine/scene/Node.h"
#include "vornCore/component/map/GroundTiles.h"

namespace cc {

/// A ground layer of the loaded map whose tiles come from several images. It draws them all, in view or not, and
/// neither tints nor fades them.
class MapGroundLayer : public engine::Node {
public:
    static MapGroundLayer* create() { return engine::makeAutoreleased<MapGroundLayer>(); }
    using Node::init;
    /// Keeps nothing of `data`. False for null.
    bool init(const MulitLayerData* data);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

    engine::Mat4 tileToNodeTransform() const { return _ground.tileToNodeTransform(); }
    int getVertexZForPos(engine::Vec2) const { return 0; }
    /// In order of first use, which is the order of drawing.
    const std::vector<int>& getUsedImages() const { return _ground.getUsedImages(); }
    /// The box around the tiles of a layer of one image; the whole of a layer of several.
    CellBounds getBounds() const { return _bounds; }
    /// Builds the quads, unless that has been done.
    void updateTotalQuads();

private:
    /// Finds the tiles, the images they use and their bounds.
    void getGroundDataUseMLGCount(const MulitLayerData& data);
    /// The box around the tiles.
    CellBounds getOptimizeSizeData() const;

    GroundTiles _ground;
    CellBounds _bounds;
    /// By image index.
    std::map<int, engine::RefPtr<engine::QuadMesh>> _meshes;
};

} // namespace cc
