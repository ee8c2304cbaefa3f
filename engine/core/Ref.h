#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object with an intrusive reference count, which starts at 1. Game thread only.
class Ref : public Lifetime {
public:
    Ref() = default;
    Ref(const Ref&) : Lifetime() {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref() = default;

    void retain() { ++_referenceCount; }
    /// Deletes the object when this was the last reference. Its life tokens expire before its destructors run.
    void release();
    /// Hands one reference to the release pool, which drops it at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return _referenceCount; }

private:
    int _referenceCount = 1;
};

/// Drops every autoreleased reference. The director does so once a frame.
void drainReleasePool();

/// The body of a `create`: a new object that lives to the end of the frame unless something keeps it.
template <class T, class... Arguments>
T* makeAutoreleased(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Keeps a Ref alive. T may be incomplete wherever the pointer is only read, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other._object, other._counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr()
    {
        if (_counted)
            _counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    RefPtr(T* object, Ref* counted) : _object(object), _counted(counted)
    {
        if (_counted)
            _counted->retain();
    }

    T* _object = nullptr;
    Ref* _counted = nullptr;
};

/// A new object owned by the result alone, without a stay in the release pool.
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments)
{
    RefPtr<T> object(new T(std::forward<Arguments>(arguments)...));
    object->release();
    return object;
}

/// Points at a Ref, or any other Lifetime, and reads as null once that is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : _object(object), _token(object ? object->Lifetime::getLifeToken() : LifeToken()) {}
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    void reset() { *this = {}; }
    T* get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    LifeToken _token;
};

/// Wraps `function` so that calling it does nothing once `owner` is gone, and keeps `owner` alive during the call.
template <class Function>
auto guarded(Ref* owner, Function function)
{
    return [weak = WeakPtr<Ref>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (const RefPtr<Ref> alive = weak.get())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
