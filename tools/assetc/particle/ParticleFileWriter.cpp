/*
 * Serialises a particle file by walking its structure depth first and appending every value to a
 * single byte buffer. Overloads of write() pick the encoding from a value's type, while lists put
 * their length in front and call write() for each entry. The bytes carry no field names, so the
 * order of the calls is the format itself. Changing an order, or the type of a member in the data
 * structures, changes the file.
 */
#include "tools/assetc/particle/ParticleFileWriter.h"

#include "tools/assetc/core/ByteWriter.h"

namespace assetc {
namespace {

using namespace cc;

class Writer {
public:
    std::string writeFile(const ParticleFile& file)
    {
        // The version comes first, then the seven lists. The first three have 32-bit lengths, and
        // the others use the writer's count().
        _out.int16(particleVersion::kLatest).string(file.name);
        longList(file.packedInfos);
        longList(file.groups);
        longList(file.particleDatas);
        shortList(file.createZones);
        shortList(file.clipTextures);
        shortList(file.dynamicTextures);
        shortList(file.paths);
        return _out.bytes();
    }

private:
    // The comma fold runs from left to right, so the values land in the file in the order of the
    // arguments.
    void fields(const auto&... values) { (write(values), ...); }

    void longList(const auto& entries)
    {
        _out.int32(std::ssize(entries));
        for (const auto& entry : entries)
            write(entry);
    }

    void shortList(const auto& entries)
    {
        _out.count(entries.size());
        for (const auto& entry : entries)
            write(entry);
    }

    void write(bool value) { _out.boolean(value); }
    void write(int value) { _out.int32(value); }
    void write(float value) { _out.decimal(value); }
    void write(const std::string& value) { _out.string(value); }
    void write(const engine::Vec3& v) { fields(v.x, v.y, v.z); }
    // Enums take one byte by default. Where the format wants another width, the caller casts the
    // value to int first, as the event and curve types do.
    template <class Enum>
    void write(Enum value) requires std::is_enum_v<Enum>
    {
        _out.int8(int(value));
    }

    /// The entries of most maps hold their own key.
    template <class T>
    void write(const std::pair<const std::string, T>& entry)
    {
        write(entry.second);
    }

    void write(const engine::Rect& rect)
    {
        // Fractions are cut off, so 10.7 is stored as 10.
        _out.int16(int(rect.origin.x)).uint16(int(rect.origin.y));
        _out.int16(int(rect.size.width)).uint16(int(rect.size.height));
    }

    void write(const std::pair<const std::string, std::vector<engine::Rect>>& frame)
    {
        fields(frame.first);
        longList(frame.second);
    }

    void write(const PackedInfo& atlas)
    {
        fields(atlas.name, atlas.imageFile);
        longList(atlas.frames);
    }

    // The part that groups, layers and emitters have in common. Each child is written in full
    // before the next, so a layer's emitters lie inside the layer and not in a list of their own.
    void writeNode(const ParticleNodeEditorData& node, const auto& children)
    {
        fields(node.x, node.y, node.zOrder, node.pathName);
        longList(children);
    }

    void write(const ParticleGroupEditorData& group)
    {
        _out.string(group.name).string("");
        writeNode(group, group.layers);
    }

    void write(const ParticleLayerEditorData& layer)
    {
        _out.string(layer.name).string("");
        writeNode(layer, layer.emitters);
    }

    void write(const ParticleEmitterEditorData& emitter)
    {
        _out.string(emitter.name);
        writeNode(emitter, emitter.children);
    }

    void write(const ExtendParticleData& r)
    {
        fields(r.name, r.path, r.pathName, r.textureFile, r.packedTextureName, r.deathGroupName, r.customZoneName);
        fields(r.rotationIsDir, r.loop, r.emitterMode, r.positionType, r.totalParticles, r.duration, r.loopCount);
        fields(r.createZoneShape, r.zoneEdgeOnly, r.removeWhenFinished, r.separateSizeXY);
        // These two are ints, which fields() would write with 32 bits; the format gives them 16.
        _out.int16(r.blendSrc).int16(r.blendDst);
        fields(r.continuousEmission, r.colorMode, r.sameStartColor, r.sameStartSize, r.keepSize, r.fanEmission);
        fields(r.inheritParentAngle, r.inheritParentSpeed, r.inheritParentColor, r.dynamicTextureName);
        longList(r.emitterEvents);
        longList(r.particleEvents);
        shortList(r.timeLines);
    }

    // The type is cast to int to fill 32 bits, not the single byte of an enum.
    void write(const EventData& e) { fields(int(e.type), e.percent, e.groupName, e.value, e.amount, e.soundName); }
    void write(const TimeLinePropertyData& point) { fields(point.percent, point.value); }

    void write(const std::pair<const TimeLineType, TimeLine>& entry)
    {
        const auto& [type, curve] = entry;
        _out.int16(int(type));
        fields(curve.boundA, curve.boundB);
        longList(curve.points);
    }

    void write(const ParticleCustomCreateZoneData& zone)
    {
        // The length is written by hand and not through longList(), because the points need
        // littleInt32(). The cast keeps all 32 bits of a point.
        _out.string(zone.name).int16(int(zone.originX)).int16(int(zone.originY)).int32(std::ssize(zone.points));
        for (const std::uint32_t point : zone.points)
            _out.littleInt32(std::int32_t(point));
    }

    void write(const ParticleClipTextureData& clip) { fields(clip.name, clip.textureFile, clip.columns, clip.rows); }
    void write(const ParticleDynamicSequenceData& step) { _out.int16(step.frameIndex).int16(step.frameCount); }

    void write(const ParticleDynamicTextrueData& book)
    {
        fields(book.name, book.clipTextureName, book.mode, book.randomStart);
        longList(book.sequences);
    }

    void write(const PathData& p)
    {
        fields(p.name, p.startOffset, p.startSpread, p.repeatForever, p.repeatCount, p.easeType, p.rebuildEachPass);
        longList(p.points);
    }

    void write(const PathPointData& point)
    {
        // The field visitor settles the order, and the lambda lets each field's type choose its
        // overload.
        forEachPathPointField(point, [this](const auto& field) { write(field); });
        _out.count(point.events.size());
        // A path point's events have a layout of their own, without the percentage and with a
        // different encoding of the value, so write() for events cannot serve here.
        for (const EventData& e : point.events)
            _out.int32(int(e.type)).string(e.groupName).littleInt32(e.value).decimal(e.amount).string(e.soundName);
    }

    ByteWriter _out;
};

} // namespace

std::string writeParticleFile(const ParticleFile& file)
{
    // A fresh writer for each file, as its buffer is only ever appended to.
    return Writer().writeFile(file);
}

} // namespace assetc
