#include "engine/render/ImagePrefetcher.h"

#include "engine/io/FileUtils.h"

namespace engine {

ImagePrefetcher& ImagePrefetcher::getInstance()
{
    static ImagePrefetcher instance; // ends with the process, which waits for its threads
    return instance;
}

void ImagePrefetcher::start(const std::string& path)
{
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path))
        return;
    // Without a name, a failure is not logged.
    auto decode = [file = files.getDataFromFile(path)] { return Image::decode(file, {}); };
    _pending[path] = std::async(std::launch::async | std::launch::deferred, std::move(decode));
}

std::optional<Image> ImagePrefetcher::take(const std::string& path)
{
    auto entry = _pending.extract(path);
    return entry ? entry.mapped().get() : std::nullopt;
}

} // namespace engine
