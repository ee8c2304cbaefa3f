#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

struct Teach;

/// "basic_th_1", the guide shown before a level's first play. Its on-exit callback is its opener's.
class UIFormTeach : public cc::CreateSimpleT<UIFormTeach, cc::UICustomBase> {
public:
    explicit UIFormTeach(cc::CustomControlCreateFuncParameters&& parameters);

    /// Call it right after opening.
    void initWithTeachData(const Teach* teach);
};

} // namespace vorn
