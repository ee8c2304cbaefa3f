#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace cc {
class Rig;
}
namespace engine {
class TmxMap;
}
class LevelButton;

/// A page of the world map: a TMX file, with level buttons and adornments where its objects say. A page whose file is
/// missing is empty, and so is a missing group; a missing anchor is the origin.
class TileMap : public engine::Node {
public:
    using Done = std::function<void()>;

    static TileMap* create(const std::string& file);
    using Node::init;
    virtual bool init(const std::string& file);
    engine::Size getContentSize() const override;

    /// The buttons show `start` + 1, `start` + 2 and so on.
    void refreshAllButton(int start);
    const std::vector<LevelButton*>& getButtons() const { return _buttons; }
    int getButtonCount() const { return int(_buttons.size()); }
    /// These two give null for a button that the page does not have.
    LevelButton* getButton(int index) const;
    LevelButton* getButtonWithLevel(int level) const { return _start ? getButton(level - *_start - 1) : nullptr; }
    engine::Vec2 getButtonPosition(int index) const { return positionOf(getButton(index)); }
    engine::Vec2 getButtonPositionWithLevel(int level) const { return positionOf(getButtonWithLevel(level)); }
    engine::Vec2 getAnimationPosInTileMap(const std::string& group, const std::string& object) const;

    // ---- The first page's teaching chapter

    void addTeachingAnimationInFirstMap();
    /// Shows the chapter as it stands at that level; on the very first visit, its introduction instead.
    void addTeachingAnimationInFirstMap(int step, Done done);
    void playTeachingAnimationInFirstMap(int from, int to, Done done);
    engine::Node* addParticle(const std::string& group);
    /// Hidden at first.
    cc::Rig* addPuppyBoxInFirstMap();
    cc::Rig* addBigMapGift();
    engine::Vec2 getAnchor(const std::string& name) const { return getAnimationPosInTileMap("object1", name); }
    float getDeltaYBetweenTeachAniAndLevelButton(float y) const;

private:
    void addButtons();
    void addAdornments();
    cc::Rig* addAnchoredRig(const std::string& name, int z);
    void playIntroduction(Done done);
    engine::Vec2 positionOf(const LevelButton* button) const;

    std::optional<int> _start;
    engine::TmxMap* _content = nullptr;
    std::vector<LevelButton*> _buttons;
    cc::Rig* _chapter = nullptr;
};
