#pragma once

#include "engine/core/Geometry.h"
#include "vornCore/component/base/SingletonT.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cc {

/// A kind of guide step, as the file declares it.
struct SourceTeachType {
    enum class BaseElementType : int32_t { Int = 1, String, Rect, Float, Animation, List, Vec2, Action };

    std::string name;
    std::vector<BaseElementType> kinds;
};

/// One step of a guide. Each field is an index into the pool of its kind.
struct TeachData {
    int sourceType = -1;
    std::vector<int> fields;
};

/// The guides of "teachData.bin". What a field means is up to the step's type.
class TeachDataManager : public SingletonT<TeachDataManager> {
public:
    TeachDataManager();
    ~TeachDataManager();

    /// Replaces the guides. A load that fails is logged and changes nothing.
    bool initWithFile(const std::string& path);

    int getTeachDataCount() const;
    /// The number of the guide's steps, or -1.
    int getTeachDataCountByIndex(int teach) const;
    /// -1 when there is no such step.
    int getTeachDataSourceTypeByIndex(int teach, int step) const { return getTeachDataByIndex(teach, step).sourceType; }
    const TeachData& getTeachDataByIndex(int teach, int step) const;
    bool checkIndexVaild(int teach, int step, int k) const { return poolIndex(teach, step, k) >= 0; }

    /// Each reads its own pool, whatever the field's kind. What is not there is zero or empty.
    int getTeachIntDataBy(int teach, int step, int k) const;
    float getTeachFloatDataBy(int teach, int step, int k) const;
    const std::string& getTeachStringDataBy(int teach, int step, int k) const;
    const engine::Rect& getTeachRectDataBy(int teach, int step, int k) const;
    const engine::Vec2& getTeachVec2DataBy(int teach, int step, int k) const;
    /// For these it is -1.
    int getTeachListDataBy(int teach, int step, int k) const;
    int getTeachActionDataBy(int teach, int step, int k) const { return getTeachListDataBy(teach, step, k); }
    /// A UI animation id and an action of that animation.
    const std::vector<int>& getTeachAniDataBy(int teach, int step, int k) const;

private:
    struct Content;

    /// -1 when there is no such field.
    int poolIndex(int teach, int step, int k) const;

    std::unique_ptr<Content> _content;
};

} // namespace cc
