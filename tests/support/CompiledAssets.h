#pragma once

#include "engine/io/FileUtils.h"
#include "tests/support/TempFolder.h"
#include "tools/assetc/Compilers.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test {

/// A temporary asset root, filled by the asset compiler from a test's own sources. Link `assetc_lib`.
class CompiledAssets {
public:
    CompiledAssets() { engine::FileUtils::setAssetRoot(_folder.path("out")); }

    /// Adds or replaces a source, by its path within "assets/".
    CompiledAssets& source(const std::string& path, std::string_view text)
    {
        _folder.write("in/" + path, text);
        return *this;
    }

    /// The compiler's complaints.
    std::vector<std::string> tryCompile() const
    {
        return assetc::build(assetc::compilers(), {_folder.path("in"), _folder.path("out"), "test"}).errors;
    }
    void compile() const { EXPECT_THAT(tryCompile(), testing::IsEmpty()); }

    /// Sources of a particle group of each name, each a plain emitter.
    CompiledAssets& particleGroups(std::initializer_list<std::string_view> names)
    {
        std::string groups;
        for (const std::string_view name : names)
            groups.append(groups.empty() ? "" : ", ")
                .append("\"")
                .append(name)
                .append(R"(": [{"picture": "dot", "emit": "once", "count": 3, "life": 1, "size": 5}])");
        return source("particles/pictures.json", R"({"dot": 8})")
            .source("particles/pictures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)")
            .source("particles/templates.json", "{}")
            .source("particles/test.groups.json", "{" + groups + "}");
    }

    /// The content of a compiled file.
    std::string read(const std::string& path) const { return _folder.read("out/" + path); }
    /// Replaces a compiled file, as a damaged one would, for a test of what the game makes of what the compiler
    /// refuses. A build that finds its sources unchanged leaves it so.
    void overwrite(const std::string& path, std::string_view bytes) const { _folder.write("out/" + path, bytes); }
    /// Deletes a compiled file, for a test of what the game does without it.
    void remove(const std::string& path) const { std::filesystem::remove(_folder.path("out/" + path)); }

private:
    TempFolder _folder;
};

} // namespace test
