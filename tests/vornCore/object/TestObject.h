#pragma once

#include "vornCore/component/object/BaseObject.h"

#include <functional>

namespace test {

/// The least concrete scene object, with what it keeps for subclasses laid open.
class TestObject : public cc::CreateT<TestObject, cc::BaseObject> {
public:
    void activate() override {}
    void doLogic() override {}
    void deactivate() override {}
    void initAfterCreate() override { onCreated(*this); }

    std::function<void(TestObject&)> onCreated = [](TestObject&) {};
    using BaseObject::_baseInfo2, BaseObject::_baseInfo4, BaseObject::_baseInfo5, BaseObject::_baseInfo6;
    using BaseObject::_boundingRect, BaseObject::_className, BaseObject::_dataType, BaseObject::_display;
    using BaseObject::_extraValue;
};

} // namespace test
