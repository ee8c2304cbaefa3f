#include "platform/util/ZipTools.h"

#include "engine/core/Log.h"
#include "engine/io/ZipArchive.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

/// Makes every folder that the entries name or lie in.
bool createFolders(const ZipArchive& archive, const std::string& target)
{
    return std::ranges::all_of(archive.getNames(), [&](const std::string& name) {
        const std::string folder = target + name.substr(0, name.rfind('/') + 1);
        const bool made = FileUtils::getInstance().createDirectory(folder);
        if (!made)
            log("can not create directory %s", folder.c_str());
        return made;
    });
}

} // namespace

ZipTools& ZipTools::getInstance()
{
    static ZipTools instance;
    return instance;
}

void ZipTools::unZip(const std::string& zipPath, const std::string& folder)
{
    const std::lock_guard lock(_mutex);
    FileUtils& files = FileUtils::getInstance();
    std::unique_ptr<ZipArchive> archive = ZipArchive::open(zipPath);
    if (!archive)
        return;
    if (!std::ranges::all_of(archive->getNames(), staysInsideFolder))
        return log("%s is refused: an entry would leave the folder", zipPath.c_str());

    const std::string target = FileUtils::getWritablePath() + folder + "/";
    if (FileUtils::getWritablePath().empty() || !files.createDirectory(target))
        return log("can not create directory  %s", folder.c_str());
    if (!createFolders(*archive, target))
        return;

    _writer = std::jthread([this, target, zipFile = files.fullPathForFilename(zipPath), archive = std::move(archive),
                            previous = std::move(_writer)]() mutable {
        if (previous.joinable())
            previous.join();
        for (size_t i = 0; i < archive->getNames().size(); ++i) {
            const std::string& name = archive->getNames()[i];
            if (name.ends_with('/'))
                continue;
            const std::optional<Bytes> data = archive->read(i);
            if (!data || !writeToLocal(target + name, data->data(), 1, int(data->size())))
                return log("Cannot unpack %s from %s", name.c_str(), zipFile.c_str());
        }
        std::remove(zipFile.c_str());
    });
}

bool ZipTools::writeToLocal(const std::string& path, const unsigned char* data, int size, int count)
{
    const std::lock_guard lock(_mutex);
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (!file)
        return false;
    const bool written =
        size <= 0 || count <= 0 || std::fwrite(data, size_t(size), size_t(count), file) == size_t(count);
    return std::fclose(file) == 0 && written;
}

void ZipTools::wait()
{
    if (_writer.joinable())
        _writer.join();
}
