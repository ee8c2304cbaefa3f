#pragma once

#include "board/outside/Completion.h"
#include "engine/scene/Node.h"

#include <array>

/// A block of a dig field: one layer for each level, from the bottom up. Callbacks may be empty; each comes once, when
/// the layer has gone, and at once where there is no layer to take.
class TileDigBlock : public engine::Node {
public:
    static constexpr int kMostLayers = 3;

    int getLevel() const { return _level; }
    /// Takes off the layer above that level. At 0 the node is empty, and its owner removes it.
    void changeLevel(int level, Completion done);

    /// Takes the lowest layer, or the one above it.
    void playCloudDisappearAnimation(Completion done) { takeLayer(0, std::move(done)); }
    void playRainbowDisappearAnimation(Completion done) { takeLayer(1, std::move(done)); }
    /// No block has such an animation.
    void playDripbombAnimation(Completion done) { takeLayer(kMostLayers, std::move(done)); }

protected:
    void initLayers(int level);

private:
    virtual engine::Node* createLayer(int index) const = 0;
    virtual void playLayerEnd(engine::Node& layer, Completion done) = 0;
    void takeLayer(int index, Completion done);

    int _level = 0;
    std::array<engine::RefPtr<engine::Node>, kMostLayers> _layers;
};

/// Earth, under a crust for each further level. A layer goes at once.
class TileDigGround : public TileDigBlock {
public:
    static TileDigGround* create(int level);

private:
    engine::Node* createLayer(int index) const override;
    void playLayerEnd(engine::Node& layer, Completion done) override;
};

/// A jewel in a "mineral" skeleton for each level. A layer crumbles.
class TileDigJewel : public TileDigBlock {
public:
    static TileDigJewel* create(int level);

private:
    engine::Node* createLayer(int index) const override;
    void playLayerEnd(engine::Node& layer, Completion done) override;
};
