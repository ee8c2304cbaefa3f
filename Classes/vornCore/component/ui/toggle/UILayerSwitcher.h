#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// The forms of which a tab control shows one at a time. Each is built at its first showing, as an element of the
/// control.
class UILayerSwitcher {
public:
    struct Settings {
        std::vector<std::string> formNames;
        bool oldLayerBelow = true;
        int zOffset = 0;
    };

    explicit UILayerSwitcher(UIBase& control) : _control(control) {}

    /// Layers follow the control by as much as it moves after this call.
    void configure(Settings settings);
    bool has(int index) const { return elementAt(_layers, index) != nullptr; }
    int getCurrentIndex() const { return _current; }
    /// Null when there is none or it is not built.
    UIBase* getLayer(int index) const { return orEmpty(elementAt(_layers, index)); }

    /// Runs the present layer's out action and the new one's enter action. Ignores the present and an unknown index.
    void show(int index);
    /// Runs the present layer's out action, then its enter action again.
    void replay();
    /// Whether it is a layer, and not the present one.
    bool isHiddenLayer(const UIBase& element) const;
    /// Lets the layers that are not shown run their enter actions again.
    void stopSkipping();

private:
    UIBase* build(int index);

    UIBase& _control;
    Settings _settings;
    std::vector<engine::WeakPtr<UIBase>> _layers;
    engine::Vec2 _builtPosition;
    int _current = -1;
};

} // namespace cc
