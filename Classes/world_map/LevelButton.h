#pragma once

#include "engine/scene/Node.h"

namespace cc {
class Rig;
class UIAniBox;
class UIBase;
} // namespace cc

/// A level's button on the world map. Its look is the control "or1" of the form "maplist", any part of which may be
/// missing: an effect without its part calls `done` at once.
class LevelButton : public engine::Node {
public:
    using Done = std::function<void()>;
    enum class State { Locked, Current, Passed };

    static LevelButton* create();
    bool init() override;

    void setLevel(int level);
    int getLevel() const { return _level; }
    /// Chooses the state from the player's progress. A level whose unlock is still to play stays locked.
    void initNormal();
    void unlock() { initNormal(); }
    void switchState(State state);

    /// Lights the stars that the last win added, and calls `done` exactly once.
    void runStars(engine::Node* page, Done done);
    void playUnlockEffect(Done done);
    void addBeginNextLevelButtonEffect(Done done);
    void addButtonAppearEffect();

    void showMapGift();
    void showMapGift(Done done);
    void hideMapGift();
    /// One step of the gift's count-down to a time of the clock.
    void perFrameCheckGiftChange(int endTime);

    void addCoin(int count);
    /// Flies the coins to the map form's "or9".
    void runCoin(Done done);

    /// A part of the control, or null.
    cc::UIBase* findPart(const std::string& name) const;

private:
    template <class T>
    T* part(const std::string& name) const
    {
        return dynamic_cast<T*>(findPart(name));
    }
    void show(std::initializer_list<const char*> names, bool visible = true);
    void setText(const std::string& label, const std::string& text);
    void setTappable(bool tappable);
    void showBase();
    void showLocked();
    void showOpen(int stars);
    cc::UIAniBox* getKey() const;
    cc::UIAniBox* getStar(int index) const;
    bool isTeachingLevel() const;
    cc::Rig* showGiftRig();

    cc::UIBase* _control = nullptr;
    int _level = 0;
    int _coins = 0;
};
