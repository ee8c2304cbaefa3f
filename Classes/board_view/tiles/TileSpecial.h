#pragma once

#include "board/model/BoardTypes.h"
#include "board_view/tiles/RigTile.h"

/// An animal that clears a line or an area. It is empty until it plays one of its animations.
class TileSpecial : public RigTile {
public:
    TileSpecial(const char* skeleton, AnimalTypeConfig color) : _skeleton(skeleton), _color(color) {}

    void playNormalAnimation();
    /// For one that has just been made.
    void playShowAnimation();

private:
    std::string animationName(const char* suffix) const;

    const char* _skeleton;
    AnimalTypeConfig _color;
};

/// Clears its row. A scale goes to its skeleton too, and so counts twice.
class TileLine : public TileSpecial {
public:
    explicit TileLine(AnimalTypeConfig color) : TileSpecial("hengxiao_element", color) {}
    static TileLine* create(AnimalTypeConfig color) { return engine::makeAutoreleased<TileLine>(color); }

    using TileSpecial::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;

private:
    void shareScale();
};

/// Clears its column.
class TileColumn : public TileSpecial {
public:
    explicit TileColumn(AnimalTypeConfig color) : TileSpecial("shuxiao_element", color) {}
    static TileColumn* create(AnimalTypeConfig color) { return engine::makeAutoreleased<TileColumn>(color); }
};

/// Clears the cells around it.
class TileWrap : public TileSpecial {
public:
    explicit TileWrap(AnimalTypeConfig color) : TileSpecial("bomb_element", color) {}
    static TileWrap* create(AnimalTypeConfig color) { return engine::makeAutoreleased<TileWrap>(color); }
};
