#pragma once

#include "engine/action/Ease.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

class UICheckBox;

/// Shows those of its elements that a game variable has unlocked, in the places of the first ones, and folds them into
/// a check box beside it.
class UIShrinkGroup : public CreateSimpleT<UIShrinkGroup, UIBase> {
public:
    struct ShrinkChildData {
        engine::WeakPtr<UIBase> element;
        int unlockLevel = 0;
        int order = 0;
    };

    /// It starts working on the next turn.
    UIShrinkGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// `entries` holds a name, an unlock level and an order for each element, all joined by "|".
    void delayInitBy(const std::string& checkBoxName, const std::string& entries);
    void doChildShrinkLogic(bool open, bool instant);
    /// Puts the unlocked elements into their places.
    void firstShowChild();
    /// Moves them there, the new ones from the spawn point.
    void showChildInUpdate(bool);
    void removeSpecifyChildByName(const std::string& name);

    void update(float seconds) override;

private:
    struct Slot {
        UIBase* element;
        engine::Vec2 point;
    };

    std::vector<Slot> getUnlocked() const;
    engine::Action* moveTo(engine::Vec2 point, engine::Ease ease) const;
    /// Replaces the element's running move.
    static void move(UIBase& element, engine::Action* action, bool touchable);
    void holdCheckBox();

    engine::WeakPtr<UICheckBox> _checkBox;
    std::vector<ShrinkChildData> _entries;
    std::vector<engine::Vec2> _homePoints;
    bool _initialised = false;
    int _levelVariable = -1;
    int _level = -1;
    float _seconds = 0;
    engine::Vec2 _spawnPoint;
};

} // namespace cc
