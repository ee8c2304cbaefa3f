#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/ui/data/FormTable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace cc {

class UIBase;

/// The callbacks through which forms talk without pointing at each other. Part of `UIManager`.
///
/// A function with an owner is dropped when that element leaves the scene or is destroyed. A posted call runs on the
/// next turn of the game thread, and absorbs the equal posted calls that are made before it has finished.
class UIRefreshRegistry {
public:
    using RefreshFunction = std::function<void()>;

    void registerUIRefreshFunction(UIBase* element, RefreshFunction function);
    void removeUIRefreshFunction(UIBase* element) { _plain.erase(element); }
    void callUIRefreshFunctions(bool posted);

    void registerUIRefreshFunctionWithName(const std::string& name, UIBase* element, RefreshFunction function);
    void removeUIRefreshByNameFunction(UIBase* element);
    void removeUIRefreshByNameFunction(const std::string& name) { _named.erase(name); }
    void callUIRefreshFunctionsWithName(const std::string& name, bool posted);

    /// These are keyed by names alone, and outlive the element.
    void registerSpecialUIRefreshFunction(const std::string& form, const std::string& element,
                                          RefreshFunction function);
    void registerSpecialUIRefreshFunction(UIBase* element, RefreshFunction function);
    void removeSpecialUIRefreshFunction(const std::string& form, const std::string& element);
    void removeAllSpecialUIRefreshFunction() { _special.clear(); }
    void callSpecialUIRefreshFunctions(const std::string& form, const std::string& element);

protected:
    void removeAllUIRefreshFunctions() { _plain.clear(); }
    void removeAllUIRefreshByNameFunctions() { _named.clear(); }

private:
    using Functions = std::map<const UIBase*, RefreshFunction>;

    static void callEach(const std::function<const Functions*()>& lookUp);

    Functions _plain;
    std::map<std::string, Functions> _named;
    FormTable<RefreshFunction> _special;
    // A posted call is pending while its task holds the marker: one that a host drops as it starts over (the
    // scheduler's `clear`) holds back no call of the next game.
    std::weak_ptr<const void> _plainCallPosted;
    std::map<std::string, std::weak_ptr<const void>> _postedNames;
    engine::Lifetime _lifetime;
};

} // namespace cc
