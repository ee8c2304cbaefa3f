#pragma once

#include <functional>
#include <map>
#include <vector>

namespace cc {

/// A list of callbacks that are called together.
template <class Result, class... Args>
class Delegate {
public:
    using Function = std::function<Result(Args...)>;

    Delegate& operator+=(Function function)
    {
        if (function)
            _functions[_key].push_back(std::move(function));
        return *this;
    }

    /// Calls by ascending key, then in the order added. Changes made by a callback count from the next call on.
    void operator()(Args... args) const
    {
        const auto snapshot = _functions;
        for (const auto& [key, functions] : snapshot)
            for (const Function& function : functions)
                function(args...);
    }

    /// The key under which `+=` adds from now on.
    void setKey(int key) { _key = key; }
    bool empty() const { return _functions.empty(); }
    void clear() { _functions.clear(); }

private:
    int _key = 0;
    std::map<int, std::vector<Function>> _functions;
};

} // namespace cc
