/*
 * Loads fonts by file name and shares them. Both getters go through `getFont`, each with its own
 * cache and parser, and the cache's reference keeps the returned raw pointer valid.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/OutlineFont.h"

namespace engine {
namespace {

using FontCache = std::unordered_map<std::string, RefPtr<Font>>;

// Only a success is stored, so a file that failed is read again at the next request.
template <class Parser>
Font* getFont(FontCache& cache, const std::string& file, Parser parse)
{
    if (const auto found = cache.find(file); found != cache.end())
        return found->second;

    Bytes content = FileUtils::getInstance().getDataFromFile(file);
    if (content.empty()) {
        reportMissingAsset("font", file);
        return nullptr;
    }
    const RefPtr<Font> font = parse(std::move(content));
    if (!font) {
        log("Malformed font: %s", file.c_str());
        return nullptr;
    }
    return cache[file] = font;
}

} // namespace

Font* Font::getOutlineFont(const std::string& file)
{
    // Created with `new` and not deleted, so its fonts are not destroyed during exit.
    static auto* cache = new FontCache;
    return getFont(*cache, file, OutlineFont::parse);
}

Font* Font::getBitmapFont(const std::string& file)
{
    static auto* cache = new FontCache;
    return getFont(*cache, file, [&](const Bytes& content) {
        return BitmapFont::parse(std::string(content.begin(), content.end()), file);
    });
}

} // namespace engine
