#include "tools/assetc/core/SourceTree.h"

#include "tools/assetc/core/Files.h"

#include <fnmatch.h>

namespace assetc {

SourceTree::SourceTree(std::string folder) : _folder(std::move(folder)), _files(listFiles(_folder)) {}

std::optional<std::string> SourceTree::read(const std::string& path) const
{
    return readFile(path.starts_with('/') ? path : _folder + "/" + path);
}

std::vector<std::string> SourceTree::list(const std::string& pattern) const
{
    std::vector<std::string> matches;
    for (const std::string& file : _files) {
        if (fnmatch(pattern.c_str(), file.c_str(), 0) == 0)
            matches.push_back(file);
    }
    return matches;
}

std::string SourceTree::fingerprint(const std::string& input) const
{
    std::string state = read(input).value_or("");
    for (const std::string& file : list(input))
        state.append("\n").append(file);
    return std::to_string(std::hash<std::string>()(state));
}

} // namespace assetc
