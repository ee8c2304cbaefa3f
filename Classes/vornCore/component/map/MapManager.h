#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/map/MapData.h"

#include <optional>

namespace cc {

/// Loads a tile map, makes nodes of its layers and answers for its physics grid. The map's top left corner lies at that
/// of the screen. The node tree owns the nodes, which need nothing of the map's data once they are made.
///
/// The game's world map is made of pages of its own, so no map is loaded here, and nothing in the game changes the
/// filter: both stay as a new process has them.
class MapManager : public SingletonT<MapManager> {
public:
    using LayerPropertyFunction = std::function<void(engine::Node*, MulitLayerData*)>;

    /// Whether the pictures of builds and ground layers are filtered linearly.
    static inline bool sUseAntialiasTextures_ = true;
    static void applyTextureFilter(engine::Texture2D& texture);

    /// Loads the map, its item and build files and their pictures. A bad file is logged and changes nothing.
    bool initWithFile(const std::string& path);

    /// These are 0 while no map is loaded.
    int getTileWidth() const { return ifLoaded(mapData.tileWidth); }
    int getTileHeight() const { return ifLoaded(mapData.tileHeight); }
    int getMapWidthByTile() const { return ifLoaded(mapData.widthInTiles); }
    int getMapHeightByTile() const { return ifLoaded(mapData.heightInTiles); }
    int getMapWidthByPixel() const { return ifLoaded(mapData.pixelWidth); }
    int getMapHeightByPixel() const { return ifLoaded(mapData.pixelHeight); }

    // ---- Layers

    int getMapLayerCount() const { return int(mapData.layers.size()); }
    /// Null outside the list. Valid until the next load.
    MulitLayerData* getMapLayerDataByIndex(int i);
    /// One layer, without its properties. Null outside the list and for an empty ground layer.
    engine::Node* createMapLayerByIndex(int i);
    /// Fills the two containers with the map's layers, in place of those of an earlier call, and adds both to `parent`
    /// unless that is null. Gives the back container.
    engine::Node* createMapLayer(engine::Node* parent);
    /// Null when the map has no such build.
    engine::Node* creatAndAddBuild(const MulitLayerData* data, engine::Node* layer, int column, int row, int index);

    /// Null before `createMapLayer`, and once the node is gone. `index` is the layer's own.
    engine::Node* getMapLayerNode(int index) const;
    engine::Node* getBackContainer() const { return _backContainer; }
    engine::Node* getFrontContainer() const { return _frontContainer; }

    void activeLayerProperties(engine::Node* node, MulitLayerData* data);
    /// Called for each layer that is made; with an owner, for as long as that lives.
    void registerActiveLayerPropertyFunc(LayerPropertyFunction function, const engine::Lifetime* owner = nullptr);
    /// For `doLogic` to run; with an owner, for as long as that lives.
    void addLayerFunction(std::function<void()> function, const engine::Lifetime* owner = nullptr);
    /// Moves the layers with the camera. Call it once a frame.
    void doLogic();

    // ---- Physics. Positions are pixels from the map's top left, y down.

    /// 0 outside the grid.
    int getPhyDataValueByTile(int column, int row) const;
    /// -1 outside the grid.
    int getPhyDataValueByScenePosition(engine::Vec2 position) const;
    /// The y of the surface of the ground that the position is in.
    float getPlanePositionInPhyTile(engine::Vec2 position) const;

    MapData mapData;

private:
    template <class Function>
    struct Owned {
        Function run;
        std::optional<engine::LifeToken> owner;

        bool isOrphaned() const { return owner && owner->expired(); }
    };
    using LayerFunction = Owned<std::function<void()>>;

    int ifLoaded(int value) const { return mapData.loaded ? value : 0; }
    engine::Node* createLayer(const MulitLayerData& data);
    void removeLayers();
    engine::Node* createPiece(const MapData::BIData::Piece& piece) const;

    std::vector<Owned<LayerPropertyFunction>> _activeLayerPropertyFuncs;
    engine::WeakPtr<engine::Node> _backContainer;
    engine::WeakPtr<engine::Node> _frontContainer;
    std::vector<LayerFunction> _layerFunctions;
    std::map<int, engine::WeakPtr<engine::Node>> _layerNodes;
};

} // namespace cc
