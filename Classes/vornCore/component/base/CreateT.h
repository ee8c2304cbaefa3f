#pragma once

#include <utility>

namespace cc {

/// Hands a new object to the autorelease pool once its `init` has succeeded; otherwise destroys it and gives null.
template <class T>
T* autoreleaseIf(bool initialised, T* object)
{
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Placed between a reference-counted class and its base, it gives the class a `create()` that calls `init()`.
template <class T, class Base>
class CreateT : public Base {
public:
    using Base::Base;

    static T* create()
    {
        T* object = new T();
        return autoreleaseIf(object->init(), object);
    }
};

/// The same with arguments. They go to T's constructor, followed by `init()`, where a public constructor accepts them;
/// otherwise to `init(args...)`.
template <class T, class Base>
class CreateSimpleT : public Base {
public:
    using Base::Base;

    template <class... Args>
    static T* create(Args&&... args)
    {
        if constexpr (requires { new T(std::forward<Args>(args)...); }) {
            T* object = new T(std::forward<Args>(args)...);
            return autoreleaseIf(object->init(), object);
        } else {
            T* object = new T();
            return autoreleaseIf(object->init(std::forward<Args>(args)...), object);
        }
    }
};

} // namespace cc
