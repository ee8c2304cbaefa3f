#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetc {

/// What each step that succeeded read and wrote, kept from one build to the next.
struct Ledger {
    struct Entry {
        std::map<std::string, std::string> inputs; ///< path or pattern to fingerprint
        std::vector<std::string> outputs;
        std::map<std::string, std::string> needs; ///< a file of another step to the mistake if none makes it
    };

    /// Empty when the file is missing or unfinished, or another version of the compiler wrote it.
    static Ledger load(const std::string& path, const std::string& version);
    void save(const std::string& path, const std::string& version) const;

    std::map<std::string, Entry> steps;
};

} // namespace assetc
