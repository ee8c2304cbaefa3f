/*
 * Puts an input through one of the engine's readers and, when it is accepted, uses the result, so
 * that bad values which pass the reader show up in drawing, playing or layout. False means that
 * the input was refused. Most readers get the input as a file by way of asFile or asFiles, while
 * the bitmap font and the property list are parsed straight from the bytes.
 */
#include "engine/action/Action.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/rig/data/Atlas.h"
#include "engine/scene/NodeFile.h"
#include "engine/scene/drawn/Sprite.h"
#include "engine/scene/particles/ParticleSystem.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/tilemap/TmxMap.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

namespace fuzz {

using namespace engine;

/// The atlas, then the skeleton.
bool skeleton(Input input)
{
    asFiles(input, {"EFFECT/input.atlas", "EFFECT/input.json"});
    const auto atlas = rig::Atlas::load("EFFECT/input.atlas");
    const auto data = atlas ? rig::SkeletonData::load("EFFECT/input.json", *atlas) : nullptr;
    rig::SkeletonNode* node = rig::SkeletonNode::create(data);
    // The code below uses `data` unchecked, so a missing atlas or skeleton has to end here.
    if (!show(node))
        return false;
    // A skeleton may come without skins, and front() needs one.
    if (!data->skins.empty())
        node->setSkin(data->skins.front().name);
    // Each animation loops on a track of its own, so three of them run together on tracks 0, 1 and
    // 2.
    for (int track = 0; const rig::Animation& animation : data->animations)
        node->getState().setAnimation(track++, animation, true);
    play();
    return true;
}

/// Its frame "a" is drawn.
bool sheet(Input input)
{
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // The cache is shared. Without this, a frame "a" from an earlier input could be drawn.
    cache.removeSpriteFrames();
    if (!cache.addSpriteFramesWithFile(asFile(input, "p.plist")))
        return false;
    // A sheet without the frame "a" still counts as accepted.
    show(Sprite::createWithSpriteFrameName("a"));
    draw();
    return true;
}

bool bitmapFont(Input input)
{
    const RefPtr<Font> font = BitmapFont::parse(input, "fonts/input.fnt");
    if (!font)
        return false;
    TextFormat format;
    format.fontSize = font->getNaturalSize();
    format.maxLineWidth = 100;
    // The text begins with "01", characters 48 and 49, the pair for which the seed has a kerning
    // line. It also has a line break and a letter beyond ASCII.
    for (const TextLayout::Letter& letter : TextLayout::make(U"01 10\n2é", *font, format).letters)
        font->getGlyph(letter.code, {format.fontSize});
    return true;
}

/// Played by both kinds of particle system that read one.
bool propertyList(Input input)
{
    const std::optional<ValueMap> list = parsePropertyList(input);
    if (!list)
        return false;
    Node& parent = stage();
    // A list that this system rejects is no refusal: the result depends on the parsing alone.
    if (ParticleSystem* system = ParticleSystem::create(); system->initWithDictionary(*list, ""))
        parent.addChild(system);
    if (show(ExtendParticleSystemQuad::create(*list)))
        play();
    return true;
}

/// The map, then a tile set "t.tsx" that it may refer to.
bool tmxMap(Input input)
{
    asFiles(input, {"input.tmx", "t.tsx"});
    if (!show(TmxMap::create("input.tmx")))
        return false;
    draw();
    return true;
}

bool nodeFile(Input input)
{
    const std::optional<NodeFile> file = NodeFile::load(asFile(input));
    if (!file)
        return false;
    show(file->node);
    // The action must be running before play, or the loop would go unused.
    file->node->runAction(file->loop);
    play();
    return true;
}

bool zip(Input input)
{
    const std::unique_ptr<ZipArchive> archive = ZipArchive::open(asFile(input));
    // Becomes false at the first entry that fails, which ends the loop, and starts false without
    // an archive, which keeps the loop from touching a null pointer. An archive with no entries
    // passes.
    bool whole = archive != nullptr;
    for (size_t i = 0; whole && i < archive->getNames().size(); ++i)
        whole = staysInsideFolder(archive->getNames()[i]) && archive->read(i);
    return whole;
}

} // namespace fuzz
