#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assetc {

/// The folder of sources as it was when the build began.
class SourceTree {
public:
    explicit SourceTree(std::string folder);

    /// `path` is relative to the folder, or absolute for a file of the system.
    std::optional<std::string> read(const std::string& path) const;
    /// The sorted paths that match a shell pattern, whose `*` also matches slashes.
    std::vector<std::string> list(const std::string& pattern) const;
    /// Changes when the content of the file at `input` changes, or the list of files that match it.
    std::string fingerprint(const std::string& input) const;

private:
    std::string _folder;
    std::vector<std::string> _files;
};

} // namespace assetc
