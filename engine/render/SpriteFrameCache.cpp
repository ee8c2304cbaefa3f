/*
 * Loads sprite sheets and serves their frames by name. A sheet is a property list plus a picture;
 * its numbers are in pixels and are divided by the sheet's scale to give design units. Loading is
 * all or nothing: frames gather in a local map, and the cache changes only once every entry has
 * been accepted. Frames from all sheets share one set of names.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace engine {
namespace {

/// The numbers of a text such as "{{1,2},{3,4}}"; `fallback` when the entry is absent.
template <size_t Count>
std::optional<std::array<float, Count>> readNumbers(const Value& entry,
                                                    std::optional<std::array<float, Count>> fallback = {})
{
    if (entry.isNull())
        return fallback;
    std::string text = entry.asString();
    // Punctuation becomes spaces, so the nesting is not checked: "{{1,2},{3,4}}" and "1 2 3 4"
    // read alike.
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        stream >> number;
    // Too few numbers, or text that is not a number, put the stream in a failed state and give
    // nullopt. Anything after the last number needed is ignored.
    return stream ? std::optional(numbers) : std::nullopt;
}

SpriteFrame* readFrame(const Value& entry, Texture2D* texture, float scale)
{
    const auto frame = readNumbers<4>(entry["frame"]);
    // Having no fallback, "frame" is required. A null result here makes the caller refuse the
    // whole sheet.
    if (!frame || entry["rotated"].asBool())
        return nullptr;
    const auto [x, y, width, height] = *frame;
    const auto offset = readNumbers<2>(entry["offset"], std::array{0.f, 0.f});
    const auto source = readNumbers<2>(entry["sourceSize"], std::array{width, height});
    // The rectangle must lie within the picture, and trimming can only have made it smaller than
    // its source.
    if (!offset || !source || !texture->containsPixels({x, y, width, height}) || (*source)[0] < width ||
        (*source)[1] < height)
        return nullptr;
    // At scale 2, "{{10,20},{30,40}}" becomes an origin of (5, 10) and a size of 15 by 20.
    return SpriteFrame::create(texture, {Vec2(x, y) / scale, Size(width, height) / scale},
                               Vec2((*offset)[0], (*offset)[1]) / scale, Size((*source)[0], (*source)[1]) / scale);
}

std::string getPicturePath(const std::string& sheetPath, const Value& name)
{
    // Without a name, "ui/icons.plist" leads to "ui/icons.png".
    return name.isNull() ? sheetPath.substr(0, sheetPath.rfind('.')) + ".png" : pathBeside(sheetPath, name.asString());
}

bool reject(const std::string& path, const std::string& culprit)
{
    log("Malformed sprite sheet: %s (%s)", path.c_str(), culprit.c_str());
    return false;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static auto* instance = new SpriteFrameCache;
    return *instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& path)
{
    constexpr float kLeastScale = 1.f / 16, kGreatestScale = 16;

    if (isSheetLoaded(path))
        return true;
    const std::optional<ValueMap> sheet = loadPropertyList(path);
    if (!sheet)
        return false;
    const Value &entries = lookUp(*sheet, "frames"), &metadata = lookUp(*sheet, "metadata");
    if (entries.getType() != Value::Type::Map)
        return reject(path, "frames");
    const double scale = metadata["scale"].isNull() ? 1 : metadata["scale"].asDouble();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= kLeastScale && scale <= kGreatestScale))
        return reject(path, "scale");
    Texture2D* texture = TextureCache::getInstance().addImage(getPicturePath(path, metadata["textureFileName"]));
    if (!texture)
        return reject(path, "its picture");

    decltype(_frames) frames;
    for (const auto& [name, entry] : entries.asMap()) {
        if (!(frames[name] = readFrame(entry, texture, float(scale))))
            return reject(path, name);
    }

    // Waits until all entries are accepted, because the texture comes from a cache and others may
    // be using it.
    texture->setPixelsPerUnit(float(scale));
    for (const auto& [name, frame] : frames)
        addSpriteFrame(frame, name);
    // Recorded last, so a sheet that was refused can be tried again.
    _sheets.insert(path);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // A name already present is replaced, so the sheet added last wins.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame)
        reportMissingAsset("sprite frame", name);
    return frame;
}

// Silent when the name is unknown, for callers to whom that is no error.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    // Forgotten along with the frames, so that the same sheets can be loaded again.
    _sheets.clear();
}

} // namespace engine
