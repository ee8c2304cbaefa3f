#pragma once

#include "engine/io/FileUtils.h"
#include "tests/support/TempFolder.h"
#include "tools/assetc/Compilers.h"

#include <gmock/gmock.h>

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

    /// The content of a compiled file.
    std::string read(const std::string& path) const { return _folder.read("out/" + path); }

private:
    TempFolder _folder;
};

} // namespace test
