/*
 * Resolves paths against the asset root and reads or writes whole files there. The folders and the
 * replaceable instance live in one shared state, apart from the instance itself, so they survive a
 * change of delegate. Reads, queries and writes go through the same path resolution, and failures
 * come back as empty or false instead of exceptions from the file system calls.
 */
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::unique_ptr<FileUtils> instance = std::make_unique<FileUtils>();
    std::string assetRoot;
    std::string writablePath;
};

State& state()
{
    // Built on first use and never destroyed, so it can still be used while other static objects
    // are torn down.
    static auto* state = new State;
    return *state;
}

std::string asFolder(std::string path)
{
    // An empty path stays empty; a slash would turn an unset folder into the root of the disk.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

template <class Buffer>
Buffer readWhole(const std::string& fullPath)
{
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    if (error)
        return {};
    Buffer buffer(size, 0);
    std::ifstream file(fullPath, std::ios::binary);
    // A short read gives an empty buffer, not a partly filled one. An empty file looks the same to
    // the caller.
    return file.read(reinterpret_cast<char*>(buffer.data()), std::streamsize(size)) ? buffer : Buffer();
}

} // namespace

FileUtils& FileUtils::getInstance()
{
    return *state().instance;
}

void FileUtils::setDelegate(std::unique_ptr<FileUtils> delegate)
{
    // The former instance is destroyed here, so references taken from `getInstance` before must
    // not be used afterwards.
    state().instance = delegate ? std::move(delegate) : std::make_unique<FileUtils>();
}

const std::string& FileUtils::getAssetRoot()
{
    return state().assetRoot;
}

void FileUtils::setAssetRoot(std::string folder)
{
    std::error_code error;
    state().assetRoot = asFolder(fs::absolute(std::move(folder), error));
}

const std::string& FileUtils::getWritablePath()
{
    return state().writablePath;
}

void FileUtils::setWritablePath(std::string folder)
{
    std::error_code error;
    state().writablePath = asFolder(fs::absolute(std::move(folder), error));
}

std::string FileUtils::fullPathForFilename(const std::string& path) const
{
    return path.empty() || path.starts_with('/') ? path : getAssetRoot() + path;
}

Bytes FileUtils::getDataFromFile(const std::string& path)
{
    return readWhole<Bytes>(fullPathForFilename(path));
}

std::string FileUtils::getStringFromFile(const std::string& path)
{
    return readWhole<std::string>(fullPathForFilename(path));
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_regular_file(fullPathForFilename(path), error);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_directory(fullPathForFilename(path), error);
}

bool FileUtils::writeDataToFile(std::span<const uint8_t> data, const std::string& path) const
{
    const fs::path target = fullPathForFilename(path);
    // In the same folder as the target, so that the rename stays within one file system and the
    // old file remains until the new one is complete.
    const fs::path partial = target.string() + ".partial";
    createDirectory(target.parent_path());

    std::ofstream file(partial, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename is decided.
    file.close();
    std::error_code error;
    if (file)
        fs::rename(partial, target, error);
    if (file && !error)
        return true;
    fs::remove(partial, error);
    return false;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const
{
    return writeDataToFile({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, path);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    std::error_code error;
    fs::create_directories(fullPathForFilename(path), error);
    // `create_directories` also answers false for a folder that already exists, so the outcome is
    // tested instead.
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const
{
    std::error_code error;
    return fs::remove(fullPathForFilename(path), error);
}

std::string pathBeside(const std::string& neighbour, const std::string& name)
{
    // For "ui/menu/a.json" and "../b.png" this gives "ui/b.png". An absolute name replaces the
    // folder altogether.
    return (fs::path(neighbour).parent_path() / name).lexically_normal();
}

bool staysInsideFolder(const std::string& path)
{
    const fs::path normal = fs::path(path).lexically_normal();
    // "a/../b" becomes "b" and passes; "a/../../b" becomes "../b" and fails. Emptiness is tested
    // first because an empty path has no first part to look at.
    return !path.empty() && path.find('\0') == path.npos && normal.is_relative() && *normal.begin() != "..";
}

} // namespace engine
