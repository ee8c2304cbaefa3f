/*
 * Turns a JSON object of name arrays into lists by file kind, and later copies these lists into a
 * loader. The config has to be loaded before `initFrameLoader` is called, or the loader gets
 * nothing.
 */
#include "vornCore/component/resource/ResourceManager.h"

#include "engine/io/FileUtils.h"
#include "vornCore/component/data/InputStream.h"

#include <rapidjson/document.h>

namespace {

constexpr std::pair<const char*, kFrameLoaderType> kConfigKeys[] = {
    {"music", kFrameLoaderType::Music}, {"skeleton", kFrameLoaderType::Skeleton}, {"plist", kFrameLoaderType::Particle},
    {"jpg", kFrameLoaderType::Jpg},     {"png", kFrameLoaderType::Png},
};

} // namespace

bool ResourceManager::loadResourceConfig(const std::string& path)
{
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(path);
    rapidjson::Document config;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack.
    // `FindMember` below needs an object, hence the second check.
    if (config.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() || !config.IsObject()) {
        cc::logLoadFailure(path);
        return false;
    }
    std::map<kFrameLoaderType, std::vector<std::string>> lists;
    for (const auto& [key, type] : kConfigKeys) {
        const auto member = config.FindMember(key);
        // A kind that is absent or not an array is left out, and the other kinds still load.
        if (member == config.MemberEnd() || !member->value.IsArray())
            continue;
        for (const auto& name : member->value.GetArray())
            if (name.IsString())
                lists[type].emplace_back(name.GetString());
    }
    // The old lists are replaced only here, after the parse has succeeded.
    _resourceLists = std::move(lists);
    return true;
}

void ResourceManager::initFrameLoader(FrameLoader& loader) const
{
    // The map is ordered by enum value, so particles come first and skeletons last, whatever the
    // order in the config.
    for (const auto& [type, names] : _resourceLists)
        for (const std::string& name : names)
            loader.add(name, type);
}
