/*
 * Turns a picture's container into a texture: the path is mapped to the container's, the cache is
 * asked, and only on a miss is the file parsed, decoded and added. A failure gives null and caches
 * nothing, so the next request tries again.
 */
#include "vornCore/component/animation/clip/EncryptManager.h"

#include "engine/render/TextureCache.h"
#include "vornCore/component/data/InputStream.h"

namespace cc {

namespace {

enum class ContainerMode : int32_t { BarePng = 0, WholeFile = 1 };

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kPngEndChunk[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};

std::string containerPathOf(const std::string& path)
{
    // "a/b.png" becomes "a/b.bin"; a path without a dot is used unchanged.
    const size_t dot = path.rfind('.');
    return dot == path.npos ? path : path.substr(0, dot) + ".bin";
}

std::vector<uint8_t> readImageFile(InputStream& in)
{
    const int32_t length = in.ReadJInt32();
    const auto mode = ContainerMode(in.ReadJInt32());
    // The length comes from the file, so it goes through checkCount before that many bytes are
    // taken.
    const auto payload = in.take(in.checkCount(length));
    if (mode == ContainerMode::WholeFile)
        return {payload.begin(), payload.end()};
    if (mode != ContainerMode::BarePng)
        in.fail();

    std::vector<uint8_t> file;
    // A bare payload lacks the PNG signature and the closing chunk, which decoders expect. With
    // both put back, 100 bytes become 8 + 100 + 12 = 120.
    for (const std::span<const uint8_t> part : {std::span<const uint8_t>(kPngSignature), payload, {kPngEndChunk}})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

} // namespace

engine::Texture2D* EncryptManager::addEncryptImage(const std::string& path)
{
    const std::string container = containerPathOf(path);
    auto& cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache.getTextureForKey(container))
        return cached;

    const auto file = parseFile(container, readImageFile);
    auto image = file ? engine::Image::decode(*file, container) : std::nullopt;
    return image ? cache.addImage(std::move(*image), container) : nullptr;
}

} // namespace cc
