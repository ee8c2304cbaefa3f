/*
 * Copies files unchanged, either one source, less the first folder of its path, or those that a
 * JSON object lists by output path.
 */
#include "tools/assetc/core/Step.h"

namespace assetc {

/// "files/a/b.txt" becomes "a/b.txt".
void copyFile(Step& step)
{
    const std::string& source = step.source();
    // A path without a slash stays whole, as `npos` + 1 is 0.
    step.write(source.substr(source.find('/') + 1), step.read(source));
}

void copySystemFiles(Step& step)
{
    for (const auto& [output, path] : step.json(step.source()).members())
        step.write(output, step.read(path.string()));
}

} // namespace assetc
