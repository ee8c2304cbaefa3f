/*
 * Builds the particle file from the group sources and the pictures that they use. The pictures are
 * packed first, since each emitter's picture is checked against the packed frames. Every group
 * then gets a single layer, and each of its emitters adds one entry there for every record that
 * its source yields. Entry and record share a path, which ties the two together. The numbering of
 * groups for other steps is worked out separately, from the names alone.
 */
#include "tools/assetc/art/Picture.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"
#include "tools/assetc/particle/EmitterSource.h"
#include "tools/assetc/particle/ParticleFileWriter.h"

namespace assetc {
namespace {

const std::string kPackName = "particles";
const std::string kPagePath = "ParticleEx/particles.png";
const std::string kLayerName = "main";
constexpr int kMaxPictureSide = 512;

/// All pictures go on one page, so that any number of effects draws in one batch.
cc::PackedInfo packPictures(Step& step)
{
    std::map<std::string, Picture> pictures;
    // Points into the map, whose nodes keep their addresses while more pictures are added; a
    // vector of pictures would not do here.
    std::vector<Picture*> toPack;
    for (const auto& [name, sideSource] : step.json("particles/pictures.json").members()) {
        const int side = sideSource.integer(1, kMaxPictureSide);
        const Image image = Image::fromSvg(step.read("particles/pictures/" + name + ".svg"), side, side);
        toPack.push_back(&pictures.emplace(name, Picture{image, {0, 0, side, side}}).first->second);
    }
    step.write(kPagePath, packPage(toPack).toPng());

    cc::PackedInfo pack{kPackName, kPagePath};
    // The rectangles may be read only now: before packing, each picture's place was still the 0, 0
    // that it was created with.
    for (const auto& [name, picture] : pictures) {
        const PixelRect& at = picture.onPage;
        pack.frames[name].emplace_back(at.x, at.y, at.width, at.height);
    }
    return pack;
}

void addEmitters(cc::ParticleFile& file, cc::ParticleLayerEditorData& layer, const EmitterSource& source)
{
    const auto place = source.find("at");
    for (cc::ExtendParticleData& record : source.records()) {
        if (!file.packedInfos.at(kPackName).frames.contains(record.textureFile))
            source.require("picture").fail("no such picture");

        cc::ParticleEmitterEditorData emitter;
        // The number of emitters so far is both the drawing order and the end of the name, so it
        // has to be read before the insertion below. Two colours of a picture "star" that open a
        // group become "star0" and "star1".
        emitter.zOrder = int(layer.emitters.size());
        emitter.name = record.name = record.textureFile + std::to_string(emitter.zOrder);
        emitter.path = record.path = cc::joinParticlePath(layer.path, emitter.name);
        emitter.x = place ? float(place->items(2)[0].number()) : 0;
        emitter.y = place ? float(place->items(2)[1].number()) : 0;
        record.packedTextureName = kPackName;
        layer.emitters[emitter.name] = emitter;
        file.particleDatas[record.path] = record;
    }
}

void addGroup(cc::ParticleFile& file, const std::string& name, const Json& source, const Json& templates)
{
    // Tested before the lookup below, which would create the group. All source files share one set
    // of names.
    if (file.groups.contains(name))
        source.fail("another file has a group of this name");
    cc::ParticleGroupEditorData& group = file.groups[name];
    group.name = name;
    cc::ParticleLayerEditorData& layer = group.layers[kLayerName];
    layer.name = kLayerName;
    layer.path = cc::joinParticlePath(name, kLayerName);

    // A list of emitters, or an object that names a template of such a list and gives its emitters defaults.
    const auto defaults = source.isObject() ? std::optional(source) : std::nullopt;
    for (const Json& emitter : (defaults ? templates[source["like"].string()] : source).items())
        addEmitters(file, layer, EmitterSource(emitter, templates, defaults));
    // Also reached when every emitter in the list has an empty palette.
    if (layer.emitters.empty())
        source.fail("a group without emitters would never end");
}

} // namespace

// Ids run on across the files: if the first file has three groups, they get 0 to 2 and the second
// file starts at 3. Adding or moving a group therefore shifts the ids of those after it.
NameTable particleGroupIds(Step& step)
{
    NameTable groups("is no particle group of particles/");
    for (int id = 0; const std::string& file : step.list("particles/*.groups.json")) {
        const Json groupsOfFile = step.json(file);
        // Only the names are read here, so the groups' contents would otherwise count as unknown.
        groupsOfFile.ignoreUnknownKeys();
        for (const auto& [name, group] : groupsOfFile.members())
            groups.add(name, id++);
    }
    return groups;
}

void compileParticles(Step& step)
{
    cc::ParticleFile file;
    file.name = "Tarnaby";
    // Must come before any addGroup(), as addEmitters() looks up this pack with at(), which throws
    // if it is absent.
    file.packedInfos[kPackName] = packPictures(step);
    const Json templates = step.json("particles/templates.json");
    for (const std::string& path : step.sources())
        for (const auto& [name, group] : step.json(path).members())
            addGroup(file, name, group, templates);
    step.write("ParticleEx/particle.bin", writeParticleFile(file));
}

} // namespace assetc
