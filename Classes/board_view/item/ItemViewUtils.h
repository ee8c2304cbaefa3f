#pragma once

#include "board/level/TileConst.h"
#include "board/model/BoardTypes.h"

struct GameBoardData;
struct GameItemData;
class Fence;

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

/// Makes the nodes that the board is drawn with. Each is null when there is nothing to show; a picture that should
/// exist and does not is reported.
class ItemViewUtils {
public:
    /// The frame "bubbles/<name><number>.png"; a number of 0 is left out.
    static engine::SpriteFrame* createSpriteFrame(const char* name, int number = 0);
    static engine::SpriteFrame* createSpriteFrame(TileConst tile);
    /// One cell wide, whatever the frame's size; a rafflesia two.
    static engine::Sprite* createSprite(const char* name, int number = 0);
    static engine::Sprite* createSprite(TileConst tile);
    /// The scale that makes a sprite one cell wide; 1 for any other node.
    static float restingScale(const engine::Node& node);

    /// A dandelion of kind `a` and level `b`, a crystal of colour `a`, or else the property's picture.
    static engine::Node* createItem(TileConst tile, int a = 0, int b = 0);
    static engine::Node* createSnowRig(int level);
    /// Its frame has the colour's number, 0 for a butterfly of no colour.
    static engine::Sprite* createButterfly(AnimalTypeConfig color);
    /// With `show`, a special makes its entrance.
    static engine::Node* buildNewAnimalItem(AnimalTypeConfig color, AnimalTypeConfig special, bool show);

    // The parts of an item.
    static engine::Node* createItemNode(const GameItemData& item, bool show = false);
    static engine::Node* buildFurball(const GameItemData& item);
    static engine::Node* createLock(const GameItemData& item);
    static engine::Node* createDandelion(const GameItemData& item);

    // The parts of a cell.
    static engine::Sprite* buildGoldFloor();
    static engine::Sprite* createLightFloor(int level);
    static engine::Sprite* createArrow(const GameBoardData& cell);
    /// Its anchor lies on the centre of its top left cell.
    static engine::Sprite* buildSeaAnimal(int shape);
    /// The rim and the badge that lie above its cells.
    static engine::Sprite* createSeaAnimalMark(int shape);
    /// Its children are tagged with their sides.
    static engine::Node* createFences(const Fence& fence);
    /// Moves a node from a cell's centre onto one of its sides, and turns it to match.
    static void putOnSide(engine::Node& node, TileSide side);
    static engine::Node* createPortals(const GameBoardData& cell);
};
