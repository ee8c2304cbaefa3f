#pragma once

#include "tests/support/CompiledAssets.h"
#include "tests/support/stage/GLStage.h"
#include "vornCore/component/ui/UIManager.h"

#include <map>

namespace test {

/// A scene with the UI system, for forms that the asset compiler makes from a test's own sources. They can use:
///  - the clip "tiles", whose actions are 100 by 100 squares (see `Tile`);
///  - the pictures "bar.png" (200 by 20: red, then green), "white.png" (100 by 100) and "ball.png" (40 by 40, blue);
///  - the fonts "fonts/default.ttf" and "digits.fnt", and the sound "sounds/tick.mp3";
///  - the actions "popIn", "popOut" (which removes its pop-up), "slideIn", "slideOut", "dim", "undim" and "close".
class UIStage : public GLStage {
public:
    /// The last is red, green and blue for 5 frames each.
    enum Tile { kRedTile, kGreenTile, kBlueTile, kFlashingTile };

    UIStage();

    /// `elements` is the content of the form's "elements".
    void define(const std::string& form, const std::string& elements);
    /// Compiles and loads the forms, and starts the UI in the running scene.
    void load();
    /// All that for one main form, named "main".
    cc::UIBase* show(const std::string& elements);

    /// An element of a main form.
    template <class T = cc::UIBase>
    T& element(const std::string& name, const std::string& form = "main")
    {
        T* found = ui.getFormByName(form) ? ui.getFormByName(form)->findElement<T>(name) : nullptr;
        if (!found)
            throw std::runtime_error("no such element: " + name);
        return *found;
    }

    /// A callback that adds `name` to `events`.
    cc::UIBase::Callback note(std::string name)
    {
        return [this, name](cc::UIBase*) { events.push_back(name); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    /// The colour and opacity of each colour layer under `node`, in the order of a walk down the tree.
    static std::vector<engine::Color4B> colorLayersUnder(const engine::Node& node);

    static inline const engine::Vec2 kCenter{360, 640};
    cc::UIManager& ui = cc::UIManager::getInstance();
    CompiledAssets assets;
    std::vector<std::string> events;
    /// Texts of the compiled control file that `load` replaces, as a damaged file would hold what the compiler refuses.
    std::map<std::string, std::string> controlTexts;
};

} // namespace test
