#pragma once

#include "engine/io/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// While it lives, the asset root holds what it held before, but for the files whose names begin with one of `names`.
/// Made before the game's first frame, it is what the game starts with.
class LackingAssets {
public:
    explicit LackingAssets(std::vector<std::string> names) : _names(std::move(names))
    {
        link(_root, _folder.path());
        engine::FileUtils::setAssetRoot(_folder.path());
    }
    ~LackingAssets() { engine::FileUtils::setAssetRoot(_root); }
    /// Gives it a file of its own in place of one that it lacks, such as "background/background1.tmx".
    void put(std::string_view name, std::string_view content) const { _folder.write(name, content); }
    LackingAssets(const LackingAssets&) = delete;
    LackingAssets& operator=(const LackingAssets&) = delete;

private:
    void link(const std::filesystem::path& from, const std::filesystem::path& to) const
    {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path& file = entry.path();
            const auto isLacking = [&](const std::string& name) { return file.filename().string().starts_with(name); };
            if (entry.is_directory()) {
                fs::create_directory(to / file.filename());
                link(file, to / file.filename());
            } else if (std::ranges::none_of(_names, isLacking)) {
                fs::create_symlink(file, to / file.filename());
            }
        }
    }

    std::vector<std::string> _names;
    std::string _root = engine::FileUtils::getAssetRoot();
    TempFolder _folder;
};

} // namespace test
