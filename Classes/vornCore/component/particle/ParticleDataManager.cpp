#include "vornCore/component/particle/ParticleDataManager.h"

#include "engine/io/PropertyList.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int kSkippedEntryBytes = 6;
constexpr size_t kValuesPerUnit = 17;

/// In this format a negative count stands for none.
int readCount(InputStream& in)
{
    return std::max<int>(in.ReadJInt16(), 0);
}

ParticleDataManager::ParticleUnit readUnit(InputStream& in)
{
    ParticleDataManager::ParticleUnit unit;
    unit.values.push_back(in.ReadJInt16());
    unit.name = in.ReadStringUTF8();
    while (unit.values.size() < kValuesPerUnit)
        unit.values.push_back(in.ReadJInt16());
    return unit;
}

ParticleDataManager::FlyerGroups readFlyerGroups(InputStream& in)
{
    for (int blocks = readCount(in); blocks > 0; --blocks)
        in.Skip(readCount(in) * kSkippedEntryBytes);
    return in.readList(readCount(in), [](InputStream& group) { return group.readList(readCount(group), readUnit); });
}

} // namespace

bool ParticleDataManager::initWithFile(const std::string& path)
{
    return loadFile(path, _flyerGroups, readFlyerGroups);
}

engine::ValueMap& ParticleDataManager::getParticleValueMapBy(const std::string& path)
{
    const auto [entry, isNew] = _valueMaps.try_emplace(path);
    if (isNew)
        entry->second = engine::loadPropertyList(path).value_or(engine::ValueMap());
    return entry->second;
}

} // namespace cc
