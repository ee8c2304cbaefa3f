#pragma once

#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/system/UIFormBuilder.h"

namespace cc {

/// The base of forms and elements that have code of their own.
///
/// Such a form is two levels deep: the plain root that the UI manager keeps, and this object as its only element.
class UICustomBase : public CreateSimpleT<UICustomBase, UIBase> {
public:
    /// Builds the elements into this object and adds it to the parent. A subclass's constructor calls it first.
    void initWith(CustomControlCreateFuncParameters&& parameters);
};

} // namespace cc
