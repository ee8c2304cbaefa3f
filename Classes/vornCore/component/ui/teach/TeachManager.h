#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "vornCore/component/base/SingletonT.h"

#include <functional>
#include <map>

namespace cc {

class UITeachLayerBase;

/// What one type of guide step does. Every member holds a callable.
struct TeachSourceTypeCallBackData {
    template <class Result>
    using TouchCallback = std::function<Result(UITeachLayerBase*, engine::Touch&, int teach, int step)>;

    int type = -1;
    TouchCallback<bool> onTouchBeganCallBack_ = [](auto&&...) { return true; };
    TouchCallback<void> onTouchMovedCallBack_ = [](auto&&...) {};
    TouchCallback<void> onTouchEndedCallBack_ = [](auto&&...) {};
    std::function<void(UITeachLayerBase*, int teach, int step, float seconds)> onUpdateCallBack_ = [](auto&&...) {};
    std::function<void(UITeachLayerBase*, int teach, int step)> onEnter_ = [](auto&&...) {};
};

/// Plays one guide of the TeachDataManager, step by step, on a layer above the pop-ups. A guide ends with its scene.
class TeachManager : public SingletonT<TeachManager> {
public:
    static constexpr int kNone = -1;

    TeachManager();
    ~TeachManager();

    /// Replaces an earlier record. A step without one waits for good, and lets touches through.
    void registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData&& data);

    /// Does nothing for an unknown guide. Call it only while none runs: the other's layer would stay on the screen.
    void runTeachByIndex(int teach);
    /// Enters the next step, or ends the guide after its last.
    void runNextTeachData();
    /// The guide is over at once; its layer leaves on the next turn, and then `onTeachEnd` is called.
    void setTeachEnd();
    /// Forgets the guide, and leaves its layer where it is.
    void clear();

    bool isRunning() const { return getLayer() != nullptr; }
    UITeachLayerBase* getLayer() const;
    /// Both are kNone while no guide runs.
    int getCurrentTeachIndex() const { return isRunning() ? _teach : kNone; }
    int getCurrentStepIndex() const { return isRunning() ? _step : kNone; }

    /// The layer's events, for the current step's type.
    bool doTouchBegan(UITeachLayerBase* layer, engine::Touch& touch);
    void doTouchMoved(UITeachLayerBase* layer, engine::Touch& touch);
    void doTouchEnded(UITeachLayerBase* layer, engine::Touch& touch);
    void update(UITeachLayerBase* layer, float seconds);

    std::function<void()> onTeachEnd;

private:
    /// Null also for a layer whose guide is over.
    const TeachSourceTypeCallBackData* currentType(const UITeachLayerBase* layer) const;
    void enterStep(int step);

    int _teach = kNone;
    int _step = kNone;
    std::map<int, TeachSourceTypeCallBackData> _types;
    engine::WeakPtr<UITeachLayerBase> _layer;
};

/// Registers the framework's own step types, 0 to 4.
void registerUIDefaultTeachType();

} // namespace cc
