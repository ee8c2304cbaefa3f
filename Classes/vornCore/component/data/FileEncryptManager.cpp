/*
 * Rebuilds whole files from descriptors and puts that beneath ordinary file access. Once active
 * has installed the delegate, a whole-file read looks for a descriptor beside the path and, if
 * there is one, goes through rebuild. rebuild and readTwinOrPlain call each other, since a
 * descriptor and both its parts may have descriptors of their own; the nesting count passed along
 * ends a cycle.
 */
#include "vornCore/component/data/FileEncryptManager.h"

#include "vornCore/component/data/InputStream.h"

#include <utility>

namespace cc {
namespace {

using engine::Bytes;
using engine::FileUtils;

constexpr const char* kDescriptorSuffix = ".meta";
/// Twins nested deeper than this are taken for a cycle.
constexpr int kMaxNesting = 8;

std::optional<Bytes> rebuild(const std::string& metaPath, int nesting);

std::optional<Bytes> readTwinOrPlain(const std::string& path, int nesting)
{
    FileUtils& files = FileUtils::getInstance();
    if (files.isFileExist(path + kDescriptorSuffix))
        return rebuild(path + kDescriptorSuffix, nesting + 1);
    // The qualified call bypasses the virtual override, which would look for the twin a second
    // time.
    return files.FileUtils::getDataFromFile(path);
}

std::optional<Bytes> rebuild(const std::string& metaPath, int nesting)
{
    const auto descriptor = nesting < kMaxNesting ? readTwinOrPlain(metaPath, nesting) : std::nullopt;
    if (!descriptor)
        return std::nullopt;
    InputStream in(descriptor->data(), descriptor->size());
    // Keeps the low byte of the two: 0x1234 gives 0x34.
    const auto key = uint8_t(in.ReadJUInt16());
    const int maskedCount = in.ReadInt8();
    const std::string headPath = in.ReadEncryptStringUTF8();
    const std::string tailPath = in.ReadEncryptStringUTF8();

    // One check covers all four reads, because a failed stream stays failed.
    auto head = in.failed() ? std::nullopt : readTwinOrPlain(headPath, nesting);
    const auto tail = head ? readTwinOrPlain(tailPath, nesting) : std::nullopt;
    // Keeps the loop below inside the first part. A negative count passes and unmasks nothing.
    if (!tail || maskedCount > std::ssize(*head))
        return std::nullopt;
    for (int i = 0; i < maskedCount; ++i)
        (*head)[i] ^= key;
    head->insert(head->end(), tail->begin(), tail->end());
    return head;
}

} // namespace

void FileEncryptManager::active()
{
    if (std::exchange(getInstance()._activated, true))
        return;
    if (auto layer = std::make_unique<FileUtilsExtendAndroid>(); layer->init())
        FileUtils::setDelegate(std::move(layer));
}

Bytes FileEncryptManager::getUnencryptData(const std::string& metaPath)
{
    if (auto file = rebuild(metaPath, 0))
        return std::move(*file);
    logLoadFailure(metaPath);
    return {};
}

std::string FileEncryptManager::getUnencryptString(const std::string& metaPath)
{
    const Bytes file = getUnencryptData(metaPath);
    return {file.begin(), file.end()};
}

Bytes FileUtilsExtendAndroid::getDataFromFile(const std::string& path)
{
    const std::string metaPath = path + kDescriptorSuffix;
    // A twin that cannot be rebuilt gives empty data; there is no fallback to the plain file.
    return isFileExist(metaPath) ? FileEncryptManager::getUnencryptData(metaPath) : FileUtils::getDataFromFile(path);
}

std::string FileUtilsExtendAndroid::getStringFromFile(const std::string& path)
{
    const std::string metaPath = path + kDescriptorSuffix;
    return isFileExist(metaPath) ? FileEncryptManager::getUnencryptString(metaPath)
                                 : FileUtils::getStringFromFile(path);
}

} // namespace cc
