#pragma once

namespace cc {

/// The process-wide instance of T: built on first use, destroyed at exit.
///
/// `SingletonT<T>::getInstance()` works for any T; the framework's managers also derive from it, which shortens that
/// to `T::getInstance()`.
template <class T>
class SingletonT {
public:
    static T& getInstance()
    {
        static T t;
        return t;
    }
};

} // namespace cc
