/*
 * Keeps refresh callbacks in three tables and runs them at once or, for two of the tables, on a
 * later turn. Plain functions are keyed by element, named ones by name and element, special ones
 * by the names of form and element. Plain and named calls go through `callEach`, which copes with
 * callbacks that change the tables, and a marker held by the waiting task merges repeated posts.
 */
#include "vornCore/component/ui/system/UIRefreshRegistry.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {
namespace {

using RefreshFunction = UIRefreshRegistry::RefreshFunction;

/// An element that never entered the scene does not leave it either, so its functions have to notice its death.
RefreshFunction ownedBy(UIBase* element, RefreshFunction function)
{
    // Without an element there is nothing to watch, and an empty function stays empty so that
    // `callCopy` can pass over it.
    return element && function ? engine::guarded(element, std::move(function)) : function;
}

// Taken by value: a callback may remove its own registration, and the copy keeps it alive until it
// returns.
void callCopy(RefreshFunction function)
{
    if (function)
        function();
}

/// Null while a call is pending on `mark`; else the marker for the task to hold.
std::shared_ptr<const void> markPending(std::weak_ptr<const void>& mark)
{
    if (!mark.expired())
        return nullptr;
    // The number is never read; only the lifetime of the object counts.
    auto pending = std::make_shared<int>();
    mark = pending;
    return pending;
}

} // namespace

/// A callback may change any registration, so the list and the place in it are looked up afresh after each.
void UIRefreshRegistry::callEach(const std::function<const Functions*()>& lookUp)
{
    const Functions* functions = &orEmpty(lookUp());
    for (auto entry = functions->begin(); entry != functions->end();) {
        const UIBase* owner = entry->first;
        callCopy(entry->second);
        functions = &orEmpty(lookUp());
        // The old owner serves only as a key, as the element may be gone. With owners A, B and C
        // in map order, if A's callback removes B, the search after A finds C.
        entry = functions->upper_bound(owner);
    }
}

void UIRefreshRegistry::registerUIRefreshFunction(UIBase* element, RefreshFunction function)
{
    _plain[element] = ownedBy(element, std::move(function));
}

void UIRefreshRegistry::callUIRefreshFunctions(bool posted)
{
    if (!posted) {
        callEach([this] { return &_plain; });
    } else if (auto pending = markPending(_plainCallPosted)) {
        engine::post(_lifetime, [this, pending] {
            callUIRefreshFunctions(false);
            // Cleared after the callbacks, so a posted call made by one of them is absorbed and
            // does not start another round each turn.
            _plainCallPosted.reset();
        });
    }
}

void UIRefreshRegistry::registerUIRefreshFunctionWithName(const std::string& name, UIBase* element,
                                                          RefreshFunction function)
{
    _named[name][element] = ownedBy(element, std::move(function));
}

void UIRefreshRegistry::removeUIRefreshByNameFunction(UIBase* element)
{
    for (auto& [name, functions] : _named)
        functions.erase(element);
    // A second pass, because erasing a name inside the loop above would invalidate its iterator.
    std::erase_if(_named, [](const auto& entry) { return entry.second.empty(); });
}

void UIRefreshRegistry::callUIRefreshFunctionsWithName(const std::string& name, bool posted)
{
    if (!posted) {
        // Looks up the name each time, as a callback may remove the whole entry. The lambda owns a
        // copy of the name in case the caller's string goes too.
        callEach([this, name] { return valueAt(_named, name); });
    } else if (auto pending = markPending(_postedNames[name])) {
        engine::post(_lifetime, [this, name, pending] {
            callUIRefreshFunctionsWithName(name, false);
            _postedNames.erase(name);
        });
    }
}

void UIRefreshRegistry::registerSpecialUIRefreshFunction(const std::string& form, const std::string& element,
                                                         RefreshFunction function)
{
    // Stored without a guard, so the function itself has to cope with its element being gone.
    _special[form][element] = std::move(function);
}

void UIRefreshRegistry::registerSpecialUIRefreshFunction(UIBase* element, RefreshFunction function)
{
    if (element)
        registerSpecialUIRefreshFunction(element->getFormName(), element->getElementName(), std::move(function));
}

void UIRefreshRegistry::removeSpecialUIRefreshFunction(const std::string& form, const std::string& element)
{
    eraseAt(_special, form, element);
}

void UIRefreshRegistry::callSpecialUIRefreshFunctions(const std::string& form, const std::string& element)
{
    // A pair without a function yields an empty one, and nothing happens.
    callCopy(orEmpty(valueAt(_special, form, element)));
}

} // namespace cc
