/*
 * Makes seeds with the asset compiler's writers and schemas, so that they follow the formats when
 * those change. Actions and forms get one seed for each type in their tables, guides one for each
 * of the first five types. Particle seeds are cut out of the build's particle file, and the first
 * two are enriched with rarely used features. The helpers fill each field with a plausible sample,
 * and names that refer to something, such as "a" or "n", must match what another helper writes.
 */
#include "engine/render/Image.h"
#include "tests/fuzz/seeds/Seeds.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/Paths.h"
#include "tools/assetc/actions/ActionTypes.h"
#include "tools/assetc/animation/ClipFile.h"
#include "tools/assetc/forms/ControlSchemas.h"
#include "tools/assetc/guides/GuideSchemas.h"
#include "tools/assetc/guides/TeachFile.h"
#include "tools/assetc/particle/ParticleFileWriter.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/ui/data/UIControlStore.h"

namespace fuzz {
namespace {

using namespace assetc;

// An index into actionTypes(). It has to be a type without children, because sampleNode calls
// itself with it and would otherwise never end.
constexpr int kFadeIn = 16;
// An index into controlSchemas(), the type of the controls "a" and "b".
constexpr int kCheckBox = 5;

// Gives a node one value for each slot that its type stores, in the order of the slots, and as
// many fade-ins as the type wants children.
ActionFile::Node sampleNode(int type)
{
    using enum ActionFile::Kind;
    const ActionType& source = actionTypes()[size_t(type)];
    ActionFile::Node node{type};
    for (const ActionFile::Kind kind : source.stored().slots) {
        const size_t count = kind == Vector3 ? 3 : kind == Point || kind == FinePoint ? 2 : 1;
        // Numbers other than Int start at 30 and grow with the slot, so that they differ: the
        // slots Point, Int, FinePoint get {30, 30}, {1} and {32, 32}.
        const int number = kind == Int ? 1 : 30 + int(node.values.size());
        node.values.push_back(kind == String ? ActionFile::Value("1,1,1,1") : std::vector(count, number));
    }
    for (int child = 0; child < int(source.children); ++child)
        node.children.push_back(sampleNode(kFadeIn));
    return node;
}

/// What the control data file stores for a field, as kinds and values.
struct ControlValues {
    using Kind = cc::UISourceControlType::BaseElementType;

    // Appends a kind and a value for a field, or two of each for a point, one per axis. A Point
    // thus adds Float twice, with 1000 both times. In the last branch Action gives -1, Int gives
    // 2, and the others give 1, except that "systemFont" gives 0.
    void add(const ControlField& field, std::string_view control)
    {
        using enum FieldKind;
        const bool isPoint = field.kind == IntPoint || field.kind == Point;
        for (int axis = 0; axis <= int(isPoint); ++axis) {
            if (field.kind == Text || field.kind == List)
                as(Kind::String).string(textFor(field, control));
            else if (field.kind == Color)
                as(Kind::Color).uint32(0xff808080);
            else if (field.kind == Number || field.kind == Point)
                as(Kind::Float).int32(1000);
            else
                as(Kind::Int32).int32(field.kind == Action ? -1 : field.kind == Int ? 2 : field.name != "systemFont");
        }
    }

    // Texts that name something must name what exists: "a" and "b" are controls of sampleLayout,
    // and kPicture is the sandbox's picture. Only "label" and "richText" get a TrueType font, the
    // other controls a bitmap font.
    static const char* textFor(const ControlField& field, std::string_view control)
    {
        if (field.name == "font")
            return control == "label" || control == "richText" ? "fonts/default.ttf" : "fonts/moves.fnt";
        if (field.name == "text")
            return "10";
        if (field.name == "checkBox" || field.name == "spawnAt")
            return "a";
        return field.kind == FieldKind::List ? "a|b" : Sandbox::kPicture;
    }

    // Notes the kind and hands out the writer for the value. Each call must be followed by exactly
    // one write, or `kinds` and `values` fall out of step.
    ByteWriter& as(Kind kind)
    {
        kinds.push_back(int(kind));
        return values;
    }

    std::vector<int> kinds;
    ByteWriter values;
};

/// The form "f" holds "x", which holds "a" and "b".
std::string sampleLayout()
{
    // The count of 4 must equal the number of nodes in the loop below, which lists a father before
    // its children.
    ByteWriter out;
    out.count(1).string("target_plate").count(0).count(1).count(4).string("f");
    for (const auto& [name, father] : {std::pair{"f", ""}, {"x", ""}, {"a", "x"}, {"b", "x"}}) {
        out.string(name).string(father);
        // Only "x", the control under test, gets animation 0. The value goes into two of the
        // numbers below.
        const int animation = *name == 'x' ? 0 : -1;
        for (const int value :
             {0, 1, animation, 0, -1, -1, 0, 0, 0, 300, 580, 120, 120, 0, 0, 100, 100, 0, 0, animation, 0, -1})
            out.int16(value);
    }
    return out.bytes();
}

/// "x" is of the type; the schemas of the other types are left empty.
std::string sampleControls(size_t type)
{
    ControlValues control;
    // The values are collected first, because the schema and the count that precede them in the
    // file depend on the kinds.
    for (const ControlField& field : controlSchemas()[type].fields)
        control.add(field, controlSchemas()[type].name);
    ByteWriter out;
    out.count(controlSchemas().size());
    // A type is known by its position, so the others need an entry too, though an empty one.
    for (size_t other = 0; other < controlSchemas().size(); ++other)
        out.string("").array1Int16(other == type ? control.kinds : std::vector<int>());
    out.count(1).string("f").count(3);
    // The count is of stored values, not of fields: a Point and an Int make 3.
    out.string("x").count(type).count(control.kinds.size()).raw(control.values.bytes());
    // These exist so that the names given by textFor lead to real check boxes. They store no
    // values, which fits the empty schema of their type.
    for (const char* name : {"a", "b"})
        out.string(name).int16(kCheckBox).count(0);
    return out.bytes();
}

// The length of the list depends on the kind: four numbers for a rectangle, two for a point or an
// animation, one for the rest.
TeachFile::Value sampleValue(const GuideField& field)
{
    using enum TeachFile::Kind;
    using Numbers = std::vector<double>;
    switch (field.kind) {
    case Text:
        return Sandbox::kPicture;
    case Rect:
        return Numbers{300, 580, 120, 120};
    case Point:
    case Animation:
        return Numbers{0, 0};
    default:
        return Numbers{1};
    }
}

/// One of the game's effects with only the records that it uses, drawn from the small picture.
cc::ParticleFile effectOf(const cc::ParticleFile& all, const std::string& name)
{
    cc::ParticleFile file;
    file.groups[name] = all.groups.at(name);
    // `record` is a copy, so the changes below leave `all` as it was for the next effect.
    for (auto [path, record] : all.particleDatas) {
        if (!path.starts_with(cc::joinParticlePath(name, "")))
            continue;
        record.textureFile = Sandbox::kPicture;
        // The new file has no packedInfos, so a packed name would lead nowhere.
        record.packedTextureName.clear();
        file.particleDatas[path] = record;
    }
    return file;
}

/// Gives the first emitter all that the game's own effects seldom use, among it a group "n" that it spawns, and which
/// would spawn the first group in turn.
cc::ParticleFile withEverything(cc::ParticleFile file, bool packed)
{
    // The file needs a group with a layer, an emitter and that emitter's record. These references
    // are used after further entries have gone into the same maps, so the maps must keep
    // references valid on insertion.
    cc::ParticleGroupEditorData& group = file.groups.begin()->second;
    cc::ParticleEmitterEditorData& emitter = group.layers.begin()->second.emitters.begin()->second;
    cc::ExtendParticleData& record = file.particleDatas.at(emitter.path);

    // Copied before `record` gets its events and its custom zone, so neither the child nor the
    // spawned emitter has them.
    cc::ExtendParticleData child = record;
    child.name = emitter.children["c"].name = "c";
    child.path = cc::joinParticlePath(emitter.path, "c");
    file.particleDatas[child.path] = child;

    // The path "n\l\e" has to agree in three places: the emitter, its record and the record's key.
    cc::ParticleGroupEditorData& spawned = file.groups["n"] = {{.name = "n"}};
    cc::ParticleLayerEditorData& layer = spawned.layers["l"] = {{.name = "l"}, "n\\l"};
    child.name = layer.emitters["e"].name = "e";
    child.path = layer.emitters["e"].path = "n\\l\\e";
    // Closes the circle: the first group spawns "n", whose particles name the first group for
    // their death.
    child.deathGroupName = group.name;
    file.particleDatas[child.path] = child;

    const cc::EventData sound{cc::kParticleEventSound, 50, group.name, 1, 1, "s"};
    record.emitterEvents = {sound};
    record.particleEvents = {sound, {cc::kParticleEventSpawn, 50, "n", 1, 1, "s"}};
    record.createZoneShape = cc::CreateZoneShape::Custom;
    // The same "n" is the key of the zone, the textures and the path entered below, so each of
    // these names finds its entry.
    record.customZoneName = record.dynamicTextureName = emitter.pathName = group.pathName = "n";
    record.packedTextureName = packed ? "n" : "";
    file.createZones["n"] = {"n", 1, 1, {0x10001, 0x20002}};
    file.clipTextures["n"] = {"n", Sandbox::kPicture, 2, 2};
    file.dynamicTextures["n"] = {"n", cc::FlipBookMode::Loop, true, "n", {{0, 1}, {1, 2}}};
    file.packedInfos["n"] = {"n", Sandbox::kPicture, {{Sandbox::kPicture, {{0, 0, 8, 8}, {8, 0, 8, 8}}}}};
    file.paths["n"] = {.name = "n",
                       .repeatCount = 2,
                       .points = {{.duration = 0.2f, .rotateEnabled = true, .scaleEnabled = true, .events = {sound}}}};
    return file;
}

} // namespace

Inputs actionSeeds()
{
    Inputs seeds;
    for (int type = 0; type < std::ssize(actionTypes()); ++type) {
        ActionFile file;
        // Both indices must exist: type 3 needs 17 entries because of the fade-in at 16, type 20
        // needs 21.
        file.types.resize(size_t(std::max(type, kFadeIn)) + 1);
        // The fade-in's slots are needed in each seed, as it is the second action and also the
        // child of types that have children.
        for (const int used : {type, kFadeIn})
            file.types[size_t(used)].slots = actionTypes()[size_t(used)].stored().slots;
        file.actions = {{ActionFile::InitialState(), sampleNode(type)}, {{}, sampleNode(kFadeIn)}};
        seeds.push_back(file.bytes());
    }
    return seeds;
}

Inputs formSeeds()
{
    Inputs seeds;
    // The layout is the same each time. Only the type of "x" changes.
    for (size_t type = 0; type < controlSchemas().size(); ++type)
        seeds.push_back(sampleLayout().append(kNextFile) + sampleControls(type));
    return seeds;
}

Inputs guideSeeds()
{
    constexpr int kFrameworkTypes = 5;
    Inputs seeds;
    for (int type = 0; type < kFrameworkTypes; ++type) {
        TeachFile file;
        file.types.resize(kFrameworkTypes);
        TeachFile::Step step{type};
        // Kinds and values come from the same pass over the fields, which keeps them in the same
        // order.
        for (const GuideField& field : guideSchemas()[size_t(type)].fields) {
            file.types[size_t(type)].kinds.push_back(field.kind);
            step.values.push_back(sampleValue(field));
        }
        file.guides = {{step, step}};
        seeds.push_back(file.bytes());
    }
    return seeds;
}

Inputs particleSeeds()
{
    constexpr size_t kSeeds = 8;
    cc::InputStream in(test::buildPath("Resources/ParticleEx/particle.bin"));
    const cc::ParticleFile all = cc::readParticleFile(in);
    Inputs seeds;
    for (const auto& [name, group] : all.groups) {
        const cc::ParticleFile effect = effectOf(all, name);
        // Takes only effects with a single record, up to 8. The number of seeds so far picks the
        // variant: 0 gives everything with a packed texture, 1 everything without one, 2 to 7 the
        // plain effect.
        if (effect.particleDatas.size() == 1 && seeds.size() < kSeeds)
            seeds.push_back(writeParticleFile(seeds.size() < 2 ? withEverything(effect, seeds.empty()) : effect));
    }
    return seeds;
}

Inputs clipSeeds()
{
    const Box box{0, 0, 16, 16};
    const ClipFile::Step plain{.frame = {{{}}, box, box}};
    const ClipFile::Step keyed{{{{0, 4, 4, 5, ClipFile::Tint{45}}, {}}, box, box}, 2, 0, {1}, {{1, 1}}, {{1, box}}};
    // Both orders are there, so that a keyed step comes before a plain one as well as after it.
    return {ClipFile{{{Sandbox::kPicture, {"p"}}}, {{0, box}}, {{plain, keyed}, {keyed, plain}}}.bytes()};
}

Inputs imageContainerSeeds()
{
    // One small PNG serves both container modes.
    const std::string png = test::asString(engine::Image(4, 4, {255, 0, 0, 128}).encodePng());
    return {imageContainer(png), imageContainer(png, ContainerMode::WholeFile)};
}

} // namespace fuzz
