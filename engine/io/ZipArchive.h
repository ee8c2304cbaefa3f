#pragma once

#include "engine/io/FileUtils.h"

#include <optional>

struct zip;

namespace engine {

/// A zip file, held in memory. One thread at a time may use it.
class ZipArchive {
public:
    /// Null, with a log line that names it, when the file is missing or is no archive.
    static std::unique_ptr<ZipArchive> open(const std::string& path);
    ~ZipArchive();

    /// In the archive's order, as it wrote them: a name may try to leave its folder. Folders end in a slash.
    const std::vector<std::string>& getNames() const { return _names; }
    /// Nothing when the entry is damaged, encrypted or larger than 256 MiB.
    std::optional<Bytes> read(size_t index);

private:
    ZipArchive() = default;

    Bytes _file;
    zip* _archive = nullptr;
    std::vector<std::string> _names;
};

} // namespace engine
