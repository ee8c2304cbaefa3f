/*
 * Fills the record maps from a file, builds groups from them by name and passes particle events to
 * handlers kept by event type. A spawn event goes through a check for cycles and weight before a
 * group is built, and the new group then shares its spawner's effect. The built-in handlers are
 * registered by the load, so an event fired before it finds only those that others have put in.
 */
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include "engine/core/Log.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"
#include "vornCore/component/sound/SoundManager.h"

#include <algorithm>

namespace cc {
namespace {

/// The entry named by the first of `parts`, which is then taken off; null when there is none.
template <class Map>
auto* takeNext(Map& entries, std::vector<std::string>& parts)
{
    // On a failed lookup `parts` stays as it was, so its front is then the name that was not
    // found.
    auto* entry = parts.empty() ? nullptr : valueAt(entries, parts.front());
    if (entry)
        parts.erase(parts.begin());
    return entry;
}

// clang-format off
auto& childrenOf(ParticleGroupEditorData& group) { return group.layers; }
// The overloads let one template walk down the levels. An emitter's children are emitters again,
// so any depth below a layer works.
auto& childrenOf(ParticleLayerEditorData& layer) { return layer.emitters; }
auto& childrenOf(ParticleEmitterEditorData& emitter) { return emitter.children; }
// clang-format on

template <class Map>
void eraseLast(Map& entries, std::vector<std::string>& parts)
{
    // With the names a, b and c, it takes off a and b and erases c from the emitters of layer b.
    // An empty list or an unknown name on the way erases nothing.
    if (parts.size() == 1)
        entries.erase(parts.front());
    else if (auto* entry = takeNext(entries, parts))
        eraseLast(childrenOf(*entry), parts);
}

} // namespace

bool ExtendParticleDataManager::initWithFile(const std::string& path)
{
    editorMode = false;
    ExtendParticleSystem::ParticleDebugShowOpacity = 0;
    // Done before parsing, so the handlers are there even when the file adds nothing.
    registerEventHandlers();
    // A game without effects still plays, and each effect that it misses is logged where it is asked for.
    auto file = parseFile(path, readParticleFile, IfAbsent::Quiet);
    if (file)
        addNewEntries(std::move(*file));
    return file.has_value();
}

void ExtendParticleDataManager::addNewEntries(ParticleFile file)
{
    // Each load overwrites the version and name, while `merge` leaves a record that is already
    // here in place, so living effects do not have theirs replaced.
    version = file.version;
    name = file.name;
    particleDatas.merge(file.particleDatas);
    groups.merge(file.groups);
    createZones.merge(file.createZones);
    clipTextures.merge(file.clipTextures);
    dynamicTextures.merge(file.dynamicTextures);
    paths.merge(file.paths);
    packedInfos.merge(file.packedInfos);
}

void ExtendParticleDataManager::registerEventHandlers()
{
    // `emplace` keeps a handler that already stands under this type, so loading again changes
    // nothing.
    eventHandlers.emplace(kParticleEventSound, [](int, auto&, int, float, const std::string& soundName, auto...) {
        SoundManager::getInstance().playSound(soundName);
    });
    eventHandlers.emplace(kParticleEventSpawn, [this](int type, const std::string& groupName, int, float, auto&, auto*,
                                                      ParticleGroup* owner, float x, float y) {
        // The new group becomes a sibling of its owner, so without a parent there is nowhere to
        // put it.
        if (!owner || !owner->getParent())
            return;
        if (ParticleGroup* group = spawnParticleGroup(groupName, owner)) {
            group->setPosition(x, y);
            // The tag makes the group remove itself at its end even in editor mode.
            owner->getParent()->addChild(group, owner->getLocalZOrder() + type, kSpawnedGroupTag);
        }
    });
}

void ExtendParticleDataManager::fireEvent(const EventData& event, engine::Node* node, ParticleGroup* owner,
                                          engine::Vec2 point) const
{
    const auto type = int(int64_t(event.type));
    const EventHandler* handler = valueAt(eventHandlers, type);
    if (!handler)
        return;
    engine::Vec2 place;
    // Converts through world space into the space of the owner's parent, where a spawned group is
    // added. A sound needs no place and skips this.
    if (type != kParticleEventSound && owner && owner->getParent())
        place = owner->getParent()->convertToNodeSpace(node->convertToWorldSpace(point));
    (*handler)(type, event.groupName, event.value, event.amount, event.soundName, node, owner, place.x, place.y);
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& groupName) const
{
    const auto* definition = valueAt(groups, groupName);
    return definition ? definition->createParticleGroup() : nullptr;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& groupName,
                                                                    engine::Vec2 position) const
{
    const auto* definition = valueAt(groups, groupName);
    return definition ? definition->createParticleGroup(position) : nullptr;
}

ParticleGroup* ExtendParticleDataManager::spawnParticleGroup(const std::string& groupName, ParticleGroup* spawner) const
{
    const auto* definition = valueAt(groups, groupName);
    // Without a spawner there is no effect to join, so neither check applies.
    if (!definition || !spawner)
        return definition ? definition->createParticleGroup() : nullptr;
    const auto& line = spawner->_spawners;
    // If A spawned B, B's line holds A, so B can spawn neither A nor itself.
    if (groupName == spawner->getName() || std::ranges::find(line, groupName) != line.end())
        return refuseSpawn(groupName, "it would spawn itself");
    // The first spawn turns a lone group into an effect that starts with the group's own weight. A
    // spawned group already has one.
    if (!spawner->_effect) {
        const auto* own = valueAt(groups, spawner->getName());
        spawner->_weight = own ? particleWeight(*own, *this) : 0;
        spawner->_effect = std::make_shared<ParticleGroup::Effect>(spawner->_weight);
    }
    const double weight = particleWeight(*definition, *this);
    // Weighed before building, so a refused group is never created. A total that exactly meets the
    // limit still passes.
    if (spawner->_effect->weight + weight > kHeaviestEffect)
        return refuseSpawn(groupName, "its effect would take too much memory");

    ParticleGroup* group = definition->createParticleGroup();
    group->_effect = spawner->_effect;
    // Must match what the group's destructor takes off. A spawner of weight 3 and a group of
    // weight 2 make 5, which falls back to 3 when the group dies.
    group->_effect->weight += group->_weight = weight;
    group->_spawners = spawner->_spawners;
    // When A spawns B and B spawns C, C's line is A, B.
    group->_spawners.push_back(spawner->getName());
    return group;
}

ParticleGroup* ExtendParticleDataManager::refuseSpawn(const std::string& groupName, const char* reason) const
{
    // Only the first insertion of a name succeeds, so an event that repeats does not flood the
    // log. A later refusal for another reason stays silent too.
    if (_refusedSpawns.insert(groupName).second)
        engine::log("The particle group %s is not spawned: %s", groupName.c_str(), reason);
    return nullptr;
}

ParticleEmitterEditorData* ExtendParticleDataManager::getParticleEmitterEditorData(std::vector<std::string>& parts)
{
    auto* group = takeNext(groups, parts);
    auto* layer = group ? takeNext(group->layers, parts) : nullptr;
    auto* emitter = layer ? takeNext(layer->emitters, parts) : nullptr;
    // Success leaves `parts` empty. A path that stops at a layer gives null, as no emitter was
    // named.
    while (emitter && !parts.empty())
        emitter = takeNext(emitter->children, parts);
    return emitter;
}

void ExtendParticleDataManager::DeleteParticleEditorDataByPath(const std::string& path)
{
    auto parts = splitParticlePath(path);
    eraseLast(groups, parts);
}

void ExtendParticleDataManager::initTestData()
{
    using enum TimeLineType;
    constexpr std::pair<TimeLineType, float> kSamples[] = {
        {MaxParticles, 20}, {Life, 1},        {Angle, 90},     {AngleVar, 30}, {Speed, 100},
        {MoveScale, 100},   {SizeScale, 100}, {StartSize, 30}, {EndSize, 10},
    };
    ExtendParticleData record;
    record.name = record.path = "test1";
    // Two equal points, at 0 and 100, hold each value constant.
    for (const auto& [type, value] : kSamples)
        record.timeLines[type].points = {{0, value}, {100, value}};
    particleDatas.emplace(record.path, record);
}

} // namespace cc
