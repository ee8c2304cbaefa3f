/*
 * Declares a tab bar that is filled either from control data, by the constructor, or with two
 * pictures and a count, by initWith. The private methods split the work into reading settings,
 * making items, deriving an item's role and geometry from its index, and applying these to the
 * nodes. Layers are left to a UILayerSwitcher, to which the public layer methods pass on.
 */
#pragma once

#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/toggle/UILayerSwitcher.h"

#include <set>

namespace cc {

/// A tab bar that builds its own items, of which the selected one is wider. Special items cannot be selected.
class UIDynamicCheckBoxGroup : public CreateSimpleT<UIDynamicCheckBoxGroup, UIBase> {
public:
    // Serves both as an item and as the container of all items, where the fields stay unused.
    class DynamicControlNode : public CreateSimpleT<DynamicControlNode, engine::Node> {
    public:
        bool init() override;

        engine::RefPtr<engine::Sprite> background;
        // Null when the item has no text or no label source; animation may be null as well.
        engine::RefPtr<engine::Node> label;
        engine::RefPtr<AniPlayer> animation;
        engine::Rect touchRect; ///< In its parent's space.
    };

    UIDynamicCheckBoxGroup() = default;
    UIDynamicCheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// A bar of a fixed size, with nothing but backgrounds.
    void initWith(const std::string& selectedImage, const std::string& normalImage, int count);

    int getSelectedIndex() const { return _selected; }
    const std::vector<engine::RefPtr<DynamicControlNode>>& getItems() const { return _items; }
    void setCurrentLayerByIndex(int index) { _layers.show(index); }
    UIBase* getLayer(int index) const { return _layers.getLayer(index); }

    void update(float seconds) override;
    void onChildCreateComplete() override;
    void onFormReadyLogic() override;
    void onExit() override;

private:
    /// In the order of an item's three actions.
    enum Role { kNormal, kSelected, kSpecial, kRoleCount };
    enum class ShownLabels { All, None, Selected, Unselected };

    // What changes with an item's role. A null texture hides the background.
    struct Look {
        engine::RefPtr<engine::Texture2D> texture;
        engine::Vec2 animationPosition;
    };

    // How a node gets to its new place or scale. With 0 seconds it jumps there, so a default
    // Transition serves for the first layout.
    struct Transition {
        float seconds = 0;
        UIEaseType ease = UIEaseType::SineOut;

        void move(engine::Node* node, engine::Vec2 position) const;
        void scale(engine::Node* node, float x) const;
        void run(engine::Node* node, engine::Action* action) const;
    };

    void readSettings(const ControlValues& values);
    void addItems(int count);
    void decorateItems(const ControlValues& values);
    void listen();

    Role roleOf(int index) const;
    float selectedWidth() const;
    float normalWidth() const;
    float widthOf(int index) const;
    float backgroundWidthOf(int index) const;
    float centerOf(int index) const;
    int actionOf(int index) const;
    void layOut(bool animated);
    void layOutItem(int index, const Transition& transition, const Transition& animationMove);
    void dress(engine::Sprite& background, engine::Texture2D* texture) const;

    engine::RefPtr<engine::Node> _container;
    std::vector<engine::RefPtr<DynamicControlNode>> _items;
    engine::RefPtr<engine::Sprite> _highlight;
    std::array<Look, kRoleCount> _looks;
    // Indexes of items that a tap does not select.
    std::set<int> _specialItems;
    // Three per item, in the order of Role; a negative one means no action.
    std::vector<int> _actions;
    ShownLabels _shownLabels = ShownLabels::All;
    Transition _itemTransition, _animationTransition, _highlightTransition;
    UILayerSwitcher _layers{*this};
    float _selectedShare = 0; ///< Of the bar's width.
    // Changed by a tap before the layout follows in update, so for a moment it can be ahead of
    // what is shown.
    int _selected = 0;
    int _selectionAction = kNoAction;
    // Whether the backgrounds are nine-slice sprites. Fixed before the items are made.
    bool _sliced = false;
    bool _relayoutPending = false;
};

} // namespace cc
