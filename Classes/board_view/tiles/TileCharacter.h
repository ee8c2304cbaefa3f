#pragma once

#include "engine/scene/Node.h"

enum class kTileCharacterAnimation : int32_t {
    Column = 6,
    Line = 7,
    Wrap = 8,
    ColumnShow = 11,
    LineShow = 12,
    WrapShow = 13
};

/// A gem that wears the marks of specials. Each animation adds a skeleton to those before it.
class TileCharacter : public engine::Node {
public:
    static TileCharacter* create(int type);
    bool initWithType(int type);

    void play(kTileCharacterAnimation animation);
    void playColumnAnimation() { play(kTileCharacterAnimation::Column); }
    void playLineAnimation() { play(kTileCharacterAnimation::Line); }
    void playWrapAnimation() { play(kTileCharacterAnimation::Wrap); }
    void playColumnShowAnimation() { play(kTileCharacterAnimation::ColumnShow); }
    void playLineShowAnimation() { play(kTileCharacterAnimation::LineShow); }
    void playWrapShowAnimation() { play(kTileCharacterAnimation::WrapShow); }

    // A gem has no such animations.
    void stopAllAnimations() {}
    void playNormalAnimation() {}
    void playDestroyAnimation() {}
    void playDirectionAnimation(kTileCharacterAnimation) {}

private:
    int _type = 0;
};
