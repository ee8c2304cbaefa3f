#pragma once

#include <span>
#include <string>
#include <vector>

namespace assetc {

class Step;

enum class Grouping {
    EachFile, ///< one step for every matching source
    AllFiles, ///< one step for them all, if there are any
};

struct Compiler {
    const char* pattern; ///< a shell pattern for its sources; `*` also matches slashes
    Grouping grouping;
    void (*compile)(Step&);
};

struct BuildOptions {
    std::string sourceFolder;
    /// Belongs to the build, which deletes from it whatever no step wrote. Its ledger lies beside it.
    std::string outputFolder;
    /// When this differs from the last build's, every step runs again.
    std::string version;
    /// For a build of only some of the compilers: the files that the others make, which its steps may need.
    std::vector<std::string> madeElsewhere;
};

struct BuildReport {
    int stepsRun = 0;
    std::vector<std::string> errors;
};

/// Runs, in parallel, the steps whose inputs have changed or whose outputs have gone.
BuildReport build(std::span<const Compiler> compilers, const BuildOptions& options);

} // namespace assetc
