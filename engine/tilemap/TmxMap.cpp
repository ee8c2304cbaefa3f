/*
 * Builds a scene from a TMX map. TmxMap makes a LayerNode for each layer, in order, whose
 * constructor turns tiles, tile objects or an image into textured quads. All three kinds go
 * through addPicture, which finds the texture, places and flips the quad and hands it to addQuad.
 * The quads are kept in runs by texture, and drawing reads those alone, so a later change to the
 * map data would not show.
 */
#include "engine/tilemap/TmxMap.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

// Moves texture coordinates, not corners. The diagonal exchange must come first: followed by the
// one across, it turns the picture a quarter clockwise, while the reverse order would turn it the
// other way.
void applyFlips(Quad& quad, TileId tile)
{
    const auto exchange = [](Vertex& a, Vertex& b) { std::swap(a.texCoords, b.texCoords); };
    if (tile.flippedDiagonally())
        exchange(quad.topRight, quad.bottomLeft);
    if (tile.flippedAcross()) {
        exchange(quad.topLeft, quad.topRight);
        exchange(quad.bottomLeft, quad.bottomRight);
    }
    if (tile.flippedUpsideDown()) {
        exchange(quad.topLeft, quad.bottomLeft);
        exchange(quad.topRight, quad.bottomRight);
    }
}

/// One layer's quads, in short runs that are skipped when out of view.
class LayerNode : public Node {
public:
    LayerNode(const TmxData& map, const TmxLayer& layer)
    {
        switch (layer.kind) {
        case TmxLayer::Kind::Tiles:
            addTiles(map, layer);
            break;
        case TmxLayer::Kind::Objects:
            addObjects(map, layer);
            break;
        case TmxLayer::Kind::Image:
            // An image layer hangs from the map's top left, which with y up lies at the map's
            // height.
            addImage(layer.image, layer.offset + Vec2(0, map.size().height));
            break;
        }
        setVisible(layer.visible);
        // The reader clamps opacity to between 0 and 1, so the product fits a byte.
        setOpacity(uint8_t(layer.opacity * 255));
    }

    void draw(Renderer& renderer, const Mat4& transform) override
    {
        for (const Run& run : _runs) {
            if (renderer.isVisible(run.bounds, transform))
                renderer.drawQuads({run.texture, getGLProgramState()}, run.quads, transform, getGlobalZOrder());
        }
    }

private:
    static constexpr size_t kLongestRun = 64;
    struct Run {
        RefPtr<Texture2D> texture;
        Rect bounds;
        std::vector<Quad> quads;
    };
    /// Where a picture goes. An empty size stands for the picture's own.
    struct Place {
        Vec2 bottomLeft;
        Size size;
        float rotation = 0;
    };

    void updateColor() override
    {
        for (Run& run : _runs) {
            for (Quad& quad : run.quads)
                quad.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
        }
    }

    void addTiles(const TmxData& map, const TmxLayer& layer)
    {
        for (int i = 0; i < int(layer.tiles.size()); ++i) {
            // Tiles are listed from the top row down: with 10 columns and 5 rows, tile 23 lands in
            // column 3, row 2 from the bottom, counting from 0. No size is passed, so a picture
            // larger than its cell grows up and to the right.
            const Vec2 cell(i % map.columns, map.rows - 1 - i / map.columns);
            addTile(map, layer.tiles[size_t(i)], {layer.offset + cell * map.tileSize.toVec2()});
        }
    }

    void addObjects(const TmxData& map, const TmxLayer& layer)
    {
        for (const ValueMap& object : layer.objects) {
            const auto number = [&](const char* key) { return lookUp(object, key).asFloat(); };
            // The gid holds flips in its top bits, so it is read as 64 bits and then narrowed. The
            // layer's offset is not added, as x and y already include it.
            if (lookUp(object, "visible").asBool())
                addTile(map, {uint32_t(lookUp(object, "gid").asInt64())},
                        {{number("x"), number("y")}, {number("width"), number("height")}, number("rotation")});
        }
    }

    void addImage(const TmxPicture& picture, Vec2 topLeft)
    {
        if (Texture2D* texture = textureOf(picture))
            addPicture(picture, {}, {topLeft - Vec2(0, imageSizeOf(picture, *texture).height)});
    }

    void addTile(const TmxData& map, TileId tile, Place place)
    {
        const TmxTileset* tileset = map.tilesetOf(tile);
        // tilesetOf picks a set that starts at or below the tile's number, so the subtraction
        // cannot wrap around.
        if (const auto picture = tileset ? tileset->pictureOf(tile.number() - tileset->firstNumber) : std::nullopt) {
            place.bottomLeft += tileset->offset;
            addPicture(*picture, tile, place);
        }
    }

    void addPicture(const TmxPicture& picture, TileId flips, const Place& place)
    {
        Texture2D* texture = textureOf(picture);
        if (!texture)
            return;
        // Areas are measured in the declared size, not the file's pixels, so a sharper file gives
        // the same fractions.
        const Vec2 image = imageSizeOf(picture, *texture).toVec2();
        const Rect area = picture.area.isEmpty() ? Rect({}, Size(image)) : picture.area;
        // Half a texel in, or filtering would draw the neighbouring tile along the edges.
        const Vec2 inset = picture.area.isEmpty() ? Vec2() : 0.5f / texture->getContentSizeInPixels().toVec2();
        const Rect texCoords(area.origin / image + inset, Size(area.size.toVec2() / image - 2.0f * inset));

        const Rect shape({}, place.size.isEmpty() ? area.size : place.size);
        // Turns about the bottom-left corner, as the shape starts at the origin. The map's
        // rotation is clockwise in degrees, hence the minus sign with y up.
        const Mat4 placement =
            glm::rotate(glm::translate(Mat4(), Vec3(place.bottomLeft, 0)), -toRadians(place.rotation), {0, 0, 1});
        Quad quad = Quad::fromRect(shape, texCoords, {});
        for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
            corner->position = {transformPoint(placement, Vec2(corner->position)), 0};
        applyFlips(quad, flips);
        addQuad(texture, quad, transformRect(placement, shape));
    }

    void addQuad(Texture2D* texture, const Quad& quad, const Rect& bounds)
    {
        // Joining just the last run keeps the drawing order where textures alternate. The cap
        // keeps the bounds small enough for skipping to pay off.
        if (_runs.empty() || _runs.back().texture != texture || _runs.back().quads.size() == kLongestRun)
            _runs.push_back({texture, bounds});
        _runs.back().bounds = _runs.back().bounds.unitedWith(bounds);
        _runs.back().quads.push_back(quad);
    }

    /// Asks once for each image, so that a missing one is logged once.
    Texture2D* textureOf(const TmxPicture& picture)
    {
        const auto [entry, isNew] = _textures.try_emplace(picture.image);
        if (isNew && !picture.image.empty())
            entry->second = TextureCache::getInstance().addImage(picture.image);
        return entry->second;
    }

    static Size imageSizeOf(const TmxPicture& picture, const Texture2D& texture)
    {
        return picture.imageSize.isEmpty() ? texture.getContentSize() : picture.imageSize;
    }

    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::vector<Run> _runs;
};

} // namespace

TmxMap* TmxMap::create(const std::string& path)
{
    std::optional<TmxData> data = TmxData::load(path);
    return data ? makeAutoreleased<TmxMap>(std::move(*data)) : nullptr;
}

TmxMap::TmxMap(TmxData data) : _data(std::move(data))
{
    setContentSize(_data.size());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Walks _data, since `data` has been moved from. The child count before adding serves as the z
    // order.
    for (const TmxLayer& layer : _data.layers)
        addChild(makeAutoreleased<LayerNode>(_data, layer), getChildrenCount(), layer.name);
}

} // namespace engine
