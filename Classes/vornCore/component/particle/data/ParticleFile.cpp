/*
 * Reads a binary particle file into maps and drops the groups that would take too much memory to
 * build. Reader goes strictly forward through the stream: the version comes first and decides
 * which later fields and sections are present, so the order of the reads must match the file.
 * Overloads of read handle one type each, while repeat, list and named drive them by the counts in
 * the file. Weighing comes last, as it looks up emitter records and paths that follow the groups
 * in the file.
 */
#include "vornCore/component/particle/data/ParticleFile.h"

#include "engine/core/Log.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

using namespace particleVersion;

// The nesting comes from the file and drives recursion, both in reading and in weighing, so it
// needs a limit. A layer's emitters are at depth 1; depth 32 is still read and depth 33 fails the
// stream.
constexpr int kMaxEmitterDepth = 32;

/// What a node takes before its pool, counted in particles; a built step of a motion path takes about as much.
constexpr double kEmptyNode = 16;
constexpr double kPathStep = 16;

/// The steps that running the named path builds at once.
double stepsOf(const std::string& pathName, const ParticleFile& file)
{
    const PathData* path = pathName.empty() ? nullptr : valueAt(file.paths, pathName);
    if (!path)
        return 0;
    // Only a finite path that is rebuilt for each pass has all its passes built up front: 5 points
    // with a repeatCount of 10 make 50 steps, otherwise 5. A negative count makes none.
    const bool passesBuiltAtOnce = path->rebuildEachPass && !path->repeatForever;
    return (passesBuiltAtOnce ? std::max(path->repeatCount, 0) : 1) * double(path->points.size());
}

double nodeWeight(const std::string& pathName, const ParticleFile& file)
{
    return kEmptyNode + kPathStep * stepsOf(pathName, file);
}

/// Each slot of an emitter's pool has an instance of every child. One without a record keeps the pool of one that it
/// starts with.
double weightOf(const ParticleEmitterEditorData& emitter, const ParticleFile& file)
{
    const ExtendParticleData* record = valueAt(file.particleDatas, emitter.path);
    double eachParticle = 1;
    // Children multiply with the pool. If neither has a path, a child with a pool of 10 weighs 16
    // + 10 = 26, and its parent with a pool of 20 weighs 16 + (1 + 26) * 20 = 556. Nested pools
    // soon exceed an int, hence the double.
    for (const auto& [name, child] : emitter.children)
        eachParticle += weightOf(child, file);
    // The count is raw file data; without the clamp a negative one would lower the group's weight.
    const int pool = record ? std::clamp(record->totalParticles, 0, engine::kMaxParticles) : 1;
    return nodeWeight(record ? record->pathName : std::string(), file) + eachParticle * pool;
}

class Reader {
public:
    explicit Reader(InputStream& in) : _in(in) {}

    ParticleFile readFile()
    {
        ParticleFile file;
        // _version must be set before the first call of since, which compares against it.
        file.version = _version = _in.ReadJInt16();
        since(kNameAndFlags, file.name);
        if (_version >= kPackedTextures)
            named(_in.ReadJInt32(), file.packedInfos);
        named(_in.ReadJInt32(), file.groups);
        repeat(_in.ReadJInt32(), [&] {
            auto record = next<ExtendParticleData>();
            // The key is a copy made before the record is moved from.
            file.particleDatas.emplace(std::string(record.path), std::move(record));
        });
        if (_version >= kCustomZones)
            named(_in.ReadJInt16(), file.createZones);
        if (_version >= kEventsAndFlipBooks) {
            named(_in.ReadJInt16(), file.clipTextures);
            named(_in.ReadJInt16(), file.dynamicTextures);
        }
        if (_version >= kPaths)
            named(_in.ReadJInt16(), file.paths);
        return file;
    }

private:
    /// In this format a negative count is no error: it stands for none.
    template <class Action>
    void repeat(int count, Action action)
    {
        // Looking at failed() before each step ends the loop after the first bad read, instead of
        // running on through a large count.
        for (size_t left = _in.checkCount(std::max(count, 0)); left > 0 && !_in.failed(); --left)
            action();
    }

    template <class T, class... Context>
    T next(const Context&... context)
    {
        T value{};
        read(value, context...);
        return value;
    }

    template <class T>
    void list(int count, std::vector<T>& entries)
    {
        repeat(count, [&] { entries.push_back(next<T>()); });
    }

    template <class T, class... Context>
    void named(int count, std::map<std::string, T>& entries, const Context&... context)
    {
        repeat(count, [&] {
            T entry = next<T>(context...);
            entries.emplace(std::string(entry.name), std::move(entry));
        });
    }

    // The comma fold reads from left to right, so the order of the arguments is the order in the
    // file.
    void fields(auto&... values) { (read(values), ...); }
    void since(int version, auto&... values)
    {
        // With an older file the values keep their defaults and the stream does not move: version
        // 102, for example, leaves pathName empty.
        if (_version >= version)
            fields(values...);
    }

    void read(bool& value) { value = _in.ReadBool(); }
    void read(int& value) { value = _in.ReadJInt32(); }
    void read(float& value) { value = _in.ReadJFloat(); }
    void read(std::string& value) { value = _in.ReadStringUTF8(); }
    void read(engine::Vec3& v) { fields(v.x, v.y, v.z); }
    template <class Enum>
    void read(Enum& value) requires std::is_enum_v<Enum>
    {
        // A byte beyond the named values is kept as it is, so code that uses the enum has to cope
        // with it.
        value = Enum(_in.ReadInt8());
    }

    void read(engine::Rect& rect)
    {
        // x and width are signed, y and height unsigned: the bytes FF FF mean -1 for x but 65535
        // for y.
        rect.origin.x = _in.ReadJInt16();
        rect.origin.y = _in.ReadJUInt16();
        rect.size.width = _in.ReadJInt16();
        rect.size.height = _in.ReadJUInt16();
    }

    void read(PackedInfo& atlas)
    {
        fields(atlas.name, atlas.imageFile);
        repeat(_in.ReadJInt32(), [&] {
            // The name needs a statement of its own, so that it is read before the rectangles that
            // follow it in the file.
            const auto name = next<std::string>();
            std::vector<engine::Rect> rects;
            list(_in.ReadJInt32(), rects);
            atlas.frames.emplace(name, std::move(rects));
        });
    }

    void readPlacement(ParticleNodeEditorData& node)
    {
        fields(node.x, node.y, node.zOrder);
        since(kPaths, node.pathName);
    }

    void read(ParticleGroupEditorData& group)
    {
        // The second string is not kept, but it must be read to bring the stream to the placement.
        std::string unused;
        fields(group.name, unused);
        readPlacement(group);
        named(_in.ReadJInt32(), group.layers, group.name);
    }

    void read(ParticleLayerEditorData& layer, const std::string& groupName)
    {
        std::string unused;
        fields(layer.name, unused);
        layer.path = joinParticlePath(groupName, layer.name);
        readPlacement(layer);
        named(_in.ReadJInt32(), layer.emitters, layer.path, 1);
    }

    void read(ParticleEmitterEditorData& emitter, const std::string& parentPath, int depth)
    {
        if (depth > kMaxEmitterDepth)
            return _in.fail();
        fields(emitter.name);
        // The path is built from the names on the way down, and must equal the path inside an
        // emitter's record, since weightOf finds the record by it.
        emitter.path = joinParticlePath(parentPath, emitter.name);
        readPlacement(emitter);
        named(_in.ReadJInt32(), emitter.children, emitter.path, depth + 1);
    }

    void read(ExtendParticleData& r)
    {
        fields(r.name, r.path, r.pathName, r.textureFile);
        since(kPackedTextures, r.packedTextureName);
        fields(r.deathGroupName);
        since(kCustomZones, r.customZoneName);
        fields(r.rotationIsDir, r.loop, r.emitterMode, r.positionType, r.totalParticles, r.duration, r.loopCount,
               r.createZoneShape, r.zoneEdgeOnly, r.removeWhenFinished, r.separateSizeXY);
        // Blend factors take 16 bits in the file, so they cannot go through fields, whose int
        // overload reads 32.
        r.storedBlendSrc = r.blendSrc = _in.ReadJInt16();
        r.storedBlendDst = r.blendDst = _in.ReadJInt16();
        fields(r.continuousEmission);
        since(kCustomZones, r.colorMode);
        since(kNameAndFlags, r.sameStartColor, r.sameStartSize, r.keepSize, r.fanEmission, r.inheritParentAngle,
              r.inheritParentSpeed, r.inheritParentColor);
        if (_version >= kEventsAndFlipBooks) {
            fields(r.dynamicTextureName);
            list(_in.ReadJInt32(), r.emitterEvents);
            list(_in.ReadJInt32(), r.particleEvents);
        }
        repeat(_in.ReadJInt16(), [&] {
            // Reading the type first fixes the order. As two arguments of one call, the type and
            // the curve could be read in either order.
            const auto type = TimeLineType(_in.ReadJInt16());
            r.timeLines.emplace(type, next<TimeLine>());
        });
    }

    void read(EventData& event)
    {
        // The file holds the type as an integer although the member is a float, so the float
        // overload would misread its bits.
        event.type = float(_in.ReadJInt32());
        fields(event.percent, event.groupName, event.value, event.amount, event.soundName);
    }

    void read(TimeLinePropertyData& point) { fields(point.percent, point.value); }

    void read(TimeLine& curve)
    {
        fields(curve.boundA, curve.boundB);
        list(_in.ReadJInt32(), curve.points);
    }

    void read(ParticleCustomCreateZoneData& zone)
    {
        fields(zone.name);
        zone.originX = _in.ReadJInt16();
        zone.originY = _in.ReadJInt16();
        // These are little-endian, like the value of a path's event: the bytes 02 00 01 00 give
        // 0x00010002, which is x 1 and y 2.
        repeat(_in.ReadJInt32(), [&] { zone.points.push_back(uint32_t(_in.ReadInt32())); });
    }

    void read(ParticleClipTextureData& clip) { fields(clip.name, clip.textureFile, clip.columns, clip.rows); }

    void read(ParticleDynamicSequenceData& step)
    {
        step.frameIndex = _in.ReadJInt16();
        step.frameCount = _in.ReadJInt16();
    }

    void read(ParticleDynamicTextrueData& book)
    {
        fields(book.name, book.clipTextureName, book.mode, book.randomStart);
        list(_in.ReadJInt32(), book.sequences);
    }

    void read(PathData& path)
    {
        fields(path.name, path.startOffset, path.startSpread, path.repeatForever, path.repeatCount, path.easeType);
        // Before version 104 the flag is absent and stays false, so stepsOf counts a single pass.
        since(kRebuiltPaths, path.rebuildEachPass);
        list(_in.ReadJInt32(), path.points);
    }

    void read(PathPointData& point)
    {
        forEachPathPointField(point, [this](auto& field) { read(field); });
        repeat(_in.ReadJInt16(), [&] {
            // A path's event has no percent in the file, so the member stays 0 and the EventData
            // overload does not fit here.
            EventData& event = point.events.emplace_back();
            event.type = float(_in.ReadJInt32());
            fields(event.groupName);
            event.value = _in.ReadInt32(); // little-endian, unlike the value of an emitter's event
            fields(event.amount, event.soundName);
        });
    }

    InputStream& _in;
    int _version = 0;
};

} // namespace

double particleWeight(const ParticleGroupEditorData& group, const ParticleFile& file)
{
    double weight = nodeWeight(group.pathName, file);
    for (const auto& [layerName, layer] : group.layers) {
        weight += nodeWeight(layer.pathName, file);
        for (const auto& [name, emitter] : layer.emitters) // a layer's emitter runs its own path before its record's
            weight += kPathStep * stepsOf(emitter.pathName, file) + weightOf(emitter, file);
    }
    return weight;
}

ParticleFile readParticleFile(InputStream& in)
{
    ParticleFile file = Reader(in).readFile();
    // Weighing needs particleDatas and paths complete, so it cannot happen while groups are being
    // read. Erasing from groups leaves both maps untouched, and a weight equal to the limit
    // passes.
    std::erase_if(file.groups, [&](const auto& entry) {
        const bool tooHeavy = particleWeight(entry.second, file) > kHeaviestEffect;
        if (tooHeavy)
            engine::log("The particle group %s is left out: it would take too much memory", entry.first.c_str());
        return tooHeavy;
    });
    return file;
}

} // namespace cc
