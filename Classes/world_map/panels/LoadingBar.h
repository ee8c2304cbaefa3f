#pragma once

#include "engine/scene/Node.h"

class MultiProgressTimer;

/// A bar that fills in a second, in the look of the element "bt4" of the form "maplist".
class LoadingBar : public engine::Node {
public:
    static LoadingBar* create() { return engine::makeInitialised<LoadingBar>(); }
    bool init() override;

    /// Shows and fills the bar, or hides and empties it.
    void setProgressBarEnable(bool on);

    /// Until this is set the bar only ever hides.
    bool enabled = false;
    std::function<void()> onFinished;

private:
    engine::RefPtr<MultiProgressTimer> _bar;
};
