#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

/// The whole-file reads that serve every loader. Relative paths lie under the asset root.
class FileUtils {
public:
    static FileUtils& getInstance();
    /// Replaces the instance; null brings the plain one back. The two folders stay as they are.
    static void setDelegate(std::unique_ptr<FileUtils> delegate);

    static const std::string& getAssetRoot();
    static void setAssetRoot(std::string folder);
    /// Where saves go, ending in a slash. Empty until a host sets it, and then nothing is saved to disk.
    static const std::string& getWritablePath();
    static void setWritablePath(std::string folder);

    virtual ~FileUtils() = default;
    virtual bool init() { return true; }

    /// Empty when the file is missing or cannot be read.
    virtual Bytes getDataFromFile(const std::string& path);
    virtual std::string getStringFromFile(const std::string& path);
    virtual bool isFileExist(const std::string& path) const;

    bool isDirectoryExist(const std::string& path) const;
    std::string fullPathForFilename(const std::string& path) const;
    /// Makes the folders on the way. The file appears whole or not at all.
    bool writeDataToFile(std::span<const uint8_t> data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
};

/// The path of `name` in the folder of the file `neighbour`, with "." and ".." resolved.
std::string pathBeside(const std::string& neighbour, const std::string& name);
/// Whether a path from outside is relative and never climbs out of the folder that it is resolved in.
bool staysInsideFolder(const std::string& path);

} // namespace engine
