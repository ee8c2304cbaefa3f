#pragma once

#include <cstring>
#include <new>

namespace cc {

/// The process-wide instance of T: built on first use, destroyed at exit.
///
/// `SingletonT<T>::getInstance()` works for any T; the framework's managers also derive from it, which shortens that
/// to `T::getInstance()`. Game thread only.
template <class T>
class SingletonT {
public:
    static T& getInstance()
    {
        if (!built()) {
            std::memset(storage(), 0, sizeof(T)); // as the static that it stands for starts
            ::new (static_cast<void*>(storage())) T();
            built() = true;
            // Made after the first instance, so that at exit it ends whichever is there in the order of that one.
            static const Ender ender;
        }
        return *instance();
    }

    /// Destroys the instance; the next `getInstance` builds a new one, as the first use in a new process does. For a
    /// host that starts over in the same process: nothing may be using the instance meanwhile.
    static void resetInstance()
    {
        if (!built())
            return;
        instance()->~T();
        built() = false;
    }

private:
    struct Ender {
        ~Ender() { resetInstance(); }
    };

    static unsigned char* storage()
    {
        alignas(T) static unsigned char bytes[sizeof(T)];
        return bytes;
    }
    static T* instance() { return std::launder(reinterpret_cast<T*>(storage())); }
    static bool& built()
    {
        static bool isBuilt = false;
        return isBuilt;
    }
};

} // namespace cc
