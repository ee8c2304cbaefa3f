/*
 * Turns a property list into a ParticleDescription. parse() rejects a list without particles
 * before it loads anything, then reads the options, largely through a table of keys, and the
 * texture, from a file or from data embedded in the list. A texture that fails to load does not
 * make parse() fail.
 */
#include "engine/scene/particles/ParticleDescription.h"

#include "engine/io/Encoding.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

// Bounds the unpacked size, 16 MiB, since a short packed string can expand to far more.
constexpr size_t kMaxEmbeddedImageBytes = 16 << 20;

// Ties a key to the two members it fills, so that one loop in readOptions() can read them all.
struct SpreadKey {
    const char* name; ///< the spread's key is this with "Variance" appended
    float ParticleOptions::*base;
    float ParticleOptions::*var;
};

using O = ParticleOptions;
// Only keys whose variance follows the naming pattern fit here. "radialAcceleration" goes with
// "radialAccelVariance", so readOptions() reads that pair, and the tangential one, by itself.
constexpr SpreadKey kSpreadKeys[] = {
    {"particleLifespan", &O::life, &O::lifeVar},
    {"angle", &O::angle, &O::angleVar},
    {"startParticleSize", &O::startSize, &O::startSizeVar},
    {"finishParticleSize", &O::endSize, &O::endSizeVar},
    {"rotationStart", &O::startSpin, &O::startSpinVar},
    {"rotationEnd", &O::endSpin, &O::endSpinVar},
    {"speed", &O::speed, &O::speedVar},
    {"maxRadius", &O::startRadius, &O::startRadiusVar},
    {"minRadius", &O::endRadius, &O::endRadiusVar},
    {"rotatePerSecond", &O::rotatePerSecond, &O::rotatePerSecondVar},
};

Vec2 readPoint(const ValueMap& map, const std::string& key)
{
    return {lookUp(map, key + "x").asFloat(), lookUp(map, key + "y").asFloat()};
}

Vec4 readColor(const ValueMap& map, const std::string& key)
{
    const auto channel = [&](const char* name) { return lookUp(map, key + name).asFloat(); };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

ParticleOptions readOptions(const ValueMap& map)
{
    const auto number = [&](std::string_view key) { return lookUp(map, key).asFloat(); };
    // Any emitter type but 0 means Radius. yCoordFlipped falls back to 1 because orbitPosition()
    // multiplies the height by it, and 0 would flatten the orbit to a line.
    ParticleOptions options{
        .emitterMode = number("emitterType") == 0 ? ParticleMode::Gravity : ParticleMode::Radius,
        .duration = number("duration"),
        .zoneHalfExtents = readPoint(map, "sourcePositionVariance"),
        .startColor = readColor(map, "startColor"),
        .startColorVar = readColor(map, "startColorVariance"),
        .endColor = readColor(map, "finishColor"),
        .endColorVar = readColor(map, "finishColorVariance"),
        .yCoordFlipped = map.contains("yCoordFlipped") ? number("yCoordFlipped") : 1,
        .gravity = readPoint(map, "gravity"),
        .radialAccel = number("radialAcceleration"),
        .radialAccelVar = number("radialAccelVariance"),
        .tangentialAccel = number("tangentialAcceleration"),
        .tangentialAccelVar = number("tangentialAccelVariance"),
        .rotationIsDir = lookUp(map, "rotationIsDir").asBool(),
    };
    for (const auto& [name, base, var] : kSpreadKeys) {
        options.*base = number(name);
        options.*var = number(name + std::string("Variance"));
    }
    return options;
}

Texture2D* loadTexture(const ValueMap& map, const std::string& directory)
{
    const std::string name = lookUp(map, "textureFileName").asString();
    // With directory "fx/", "fire.png" becomes "fx/fire.png", while "img/fire.png" is used as it
    // stands.
    const std::string path = directoryOf(name).empty() ? directory + name : name;
    const std::string embedded = lookUp(map, "textureImageData").asString();
    auto& cache = TextureCache::getInstance();
    if (embedded.empty())
        return cache.addImage(path);
    // A file that exists and loads wins over the embedded data.
    if (Texture2D* file = !name.empty() && FileUtils::getInstance().isFileExist(path) ? cache.addImage(path) : nullptr)
        return file;

    // The data is base64 around a compressed image file. If either layer fails, empty bytes go on
    // to the decoder.
    const auto packed = decodeBase64(embedded);
    const auto file = packed ? decompress(*packed, kMaxEmbeddedImageBytes) : std::nullopt;
    auto image = Image::decode(file.value_or(Bytes()), path);
    if (!image)
        return nullptr;
    // A named image is cached under its path. An unnamed one stays out of the cache, as its path
    // is just the directory, which other unnamed images would share.
    return name.empty() ? Texture2D::create(std::move(*image)) : cache.addImage(std::move(*image), path);
}

} // namespace

std::optional<ParticleDescription> ParticleDescription::parse(const ValueMap& dictionary, const std::string& directory)
{
    const int count = lookUp(dictionary, "maxParticles").asInt();
    // Tested before the cap below, which limits only from above.
    if (count <= 0)
        return std::nullopt;
    ParticleDescription description{
        .configName = lookUp(dictionary, "configName").asString(),
        .totalParticles = std::min(count, kMaxParticles),
        .options = readOptions(dictionary),
        .sourcePosition = readPoint(dictionary, "sourcePosition"),
        .texture = loadTexture(dictionary, directory),
    };
    // The source key decides for both factors; without it the default blend stays.
    if (dictionary.contains("blendFuncSource"))
        description.blend = {BlendFactor(lookUp(dictionary, "blendFuncSource").asInt()),
                             BlendFactor(lookUp(dictionary, "blendFuncDestination").asInt())};
    return description;
}

} // namespace engine
