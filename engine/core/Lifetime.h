#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Expires with its owner and keeps nothing alive.
using LifeToken = std::weak_ptr<const void>;

/// A base or member that lets deferred work find out whether its owner still exists. Every Ref is one.
class Lifetime {
public:
    Lifetime() = default;
    /// A copy is another object, with a life of its own.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Game thread only; the token itself may travel through other threads.
    LifeToken getLifeToken() const
    {
        if (!_life)
            _life = std::make_shared<char>();
        return _life;
    }

    /// Cancels all the work that was guarded so far.
    void expireLifeTokens() { _life.reset(); }

private:
    mutable std::shared_ptr<const void> _life;
};

/// Wraps `function` so that calling it does nothing once `token` has expired.
template <class Function>
auto guarded(LifeToken token, Function function)
{
    return [token = std::move(token), function = std::move(function)](auto&&... arguments) mutable {
        if (!token.expired())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Wraps `function` so that calling it does nothing once `owner` is gone. Ref.h has the form for counted objects.
template <class Function>
auto guarded(const Lifetime& owner, Function function)
{
    return guarded(owner.getLifeToken(), std::move(function));
}

} // namespace engine
