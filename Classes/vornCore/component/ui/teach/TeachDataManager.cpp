/*
 * Loads guides from a binary stream and answers lookups by guide, step and field position. The
 * step types are read first, because a type's list of kinds is what tells how to decode the fields
 * of a step. Field values go into pools, and a step keeps the pool indices instead of the values.
 * A getter turns its three positions into such an index through poolIndex, then reads one fixed
 * pool without checking the field's kind. An unknown position becomes -1 on the way, so callers
 * need no range check of their own.
 */
#include "vornCore/component/ui/teach/TeachDataManager.h"

#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/data/ValuePool.h"

#include <algorithm>
#include <tuple>

namespace cc {
namespace {

using Kind = SourceTeachType::BaseElementType;

constexpr int kNone = -1;

// Orders points by x, then y, and rectangles by origin before size, for the pools that hold them.
// So (1, 5) comes before (2, 0).
struct ByCoordinates {
    static auto key(engine::Vec2 point) { return std::tuple(point.x, point.y); }
    static auto key(const engine::Rect& rect) { return std::tuple(key(rect.origin), key(rect.size.toVec2())); }
    bool operator()(const auto& a, const auto& b) const { return key(a) < key(b); }
};

/// In this file a negative count means none.
int readCount(InputStream& in)
{
    return std::max<int>(in.ReadJInt16(), 0);
}

float readWhole(InputStream& in)
{
    return float(in.ReadJInt32());
}

// The stream holds a whole number of hundredths: 150 gives 1.5.
float readHundredths(InputStream& in)
{
    return readWhole(in) / 100;
}

// The braces fix the order of reading: the name, then the count, then the kinds. A number that
// matches no enumerator is kept, and readField later finds no case for it.
SourceTeachType readType(InputStream& in)
{
    return {in.ReadStringUTF8(), in.readList(readCount(in), [](InputStream& in) { return Kind(in.ReadJInt16()); })};
}

} // namespace

struct TeachDataManager::Content {
    std::vector<SourceTeachType> types;
    std::vector<std::vector<TeachData>> guides;
    ValuePool<int> ints;
    ValuePool<std::string> strings;
    ValuePool<float> floats;
    ValuePool<engine::Vec2, ByCoordinates> points;
    ValuePool<engine::Rect, ByCoordinates> rects;
    ValuePool<std::vector<int>> pairs;

    static Content read(InputStream& in)
    {
        Content content;
        content.types = in.readList(readCount(in), readType);
        // The types must be in place by now, since readStep looks them up in this same object
        // while the guides are being read.
        content.guides = in.readList(readCount(in), [&](InputStream&) { return content.readGuide(in); });
        std::apply(
            [](auto&... pools) { (pools.finishLoading(), ...); },
            std::tie(content.ints, content.strings, content.floats, content.points, content.rects, content.pairs));
        return content;
    }

    std::vector<TeachData> readGuide(InputStream& in)
    {
        return in.readList(readCount(in), [&](InputStream&) { return readStep(in); });
    }

    TeachData readStep(InputStream& in)
    {
        // The type comes before the field count in the stream. The fields start at index 0, and
        // the loop below overwrites those that the type describes.
        TeachData step{in.ReadJInt16(), std::vector<int>(size_t(readCount(in)))};
        const SourceTeachType* type = elementAt(types, step.sourceType);
        if (!type)
            in.fail(); // nothing tells how long the step is
        // The shorter list sets the limit. With 5 fields and 3 kinds, three values are read, and
        // fields 3 and 4 keep index 0 without taking anything from the stream.
        for (size_t k = 0; type && k < std::min(step.fields.size(), type->kinds.size()); ++k)
            step.fields[k] = readField(in, type->kinds[k]);
        return step;
    }

    /// Gives the pool index. The braces keep the reads in order.
    int readField(InputStream& in, Kind kind)
    {
        switch (kind) {
        case Kind::Int:
            return ints.add(in.ReadJInt32());
        // Both are stored in 16 bits but share the pool of the 32-bit integers, which is why
        // getTeachListDataBy reads that pool too.
        case Kind::List:
        case Kind::Action:
            return ints.add(in.ReadJInt16());
        case Kind::String:
            return strings.add(in.ReadStringUTF8());
        case Kind::Rect:
            return rects.add({readWhole(in), readWhole(in), readWhole(in), readWhole(in)});
        case Kind::Float:
            return floats.add(readHundredths(in));
        case Kind::Animation:
            return pairs.add({in.ReadJInt16(), in.ReadJInt16()});
        case Kind::Vec2:
            return points.add({readHundredths(in), readHundredths(in)});
        }
        // Reached for a number without a case; nothing has been taken from the stream for it.
        return 0;
    }
};

TeachDataManager::TeachDataManager() : _content(std::make_unique<Content>()) {}

TeachDataManager::~TeachDataManager() = default;

bool TeachDataManager::initWithFile(const std::string& path)
{
    return loadFile(path, *_content, Content::read);
}

int TeachDataManager::getTeachDataCount() const
{
    return int(_content->guides.size());
}

int TeachDataManager::getTeachDataCountByIndex(int teach) const
{
    const auto* steps = elementAt(_content->guides, teach);
    return steps ? int(steps->size()) : kNone;
}

const TeachData& TeachDataManager::getTeachDataByIndex(int teach, int step) const
{
    // A missing guide is replaced by an empty one, so the lookup of the step fails as well and
    // ends in an empty TeachData, whose type is -1 and which has no fields.
    return orEmpty(elementAt(orEmpty(elementAt(_content->guides, teach)), step));
}

int TeachDataManager::poolIndex(int teach, int step, int k) const
{
    // One lookup covers a wrong guide, step or field, because an unknown step has an empty field
    // list.
    const int* index = elementAt(getTeachDataByIndex(teach, step).fields, k);
    return index ? *index : kNone;
}

int TeachDataManager::getTeachIntDataBy(int teach, int step, int k) const
{
    return _content->ints[poolIndex(teach, step, k)];
}

float TeachDataManager::getTeachFloatDataBy(int teach, int step, int k) const
{
    return _content->floats[poolIndex(teach, step, k)];
}

const std::string& TeachDataManager::getTeachStringDataBy(int teach, int step, int k) const
{
    return _content->strings[poolIndex(teach, step, k)];
}

const engine::Rect& TeachDataManager::getTeachRectDataBy(int teach, int step, int k) const
{
    return _content->rects[poolIndex(teach, step, k)];
}

const engine::Vec2& TeachDataManager::getTeachVec2DataBy(int teach, int step, int k) const
{
    return _content->points[poolIndex(teach, step, k)];
}

int TeachDataManager::getTeachListDataBy(int teach, int step, int k) const
{
    const int index = poolIndex(teach, step, k);
    // Checks the range itself, because the pool would answer 0 for a missing value. Here 0 can be
    // a real entry or action id, so a miss has to be -1.
    return index >= 0 && index < _content->ints.size() ? _content->ints[index] : kNone;
}

const std::vector<int>& TeachDataManager::getTeachAniDataBy(int teach, int step, int k) const
{
    // Stands in for a missing pair, so that a caller can read both elements without checking the
    // size. It is static because a reference to it is returned.
    static const std::vector<int> kNoAnimation{kNone, kNone};
    const std::vector<int>& pair = _content->pairs[poolIndex(teach, step, k)];
    return pair.empty() ? kNoAnimation : pair;
}

} // namespace cc
