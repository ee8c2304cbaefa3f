#include "tools/assetc/Compilers.h"
#include "tools/assetc/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

namespace fs = std::filesystem;

/// A changed compiler may write anything differently, so its own bytes are its version.
std::string ownVersion()
{
    return std::to_string(std::hash<std::string>()(assetc::readFile("/proc/self/exe").value_or("")));
}

/// The folders and files that the compilers read, as the first parts of their patterns: "art/", "system-files.json".
std::vector<std::string> sourceRoots()
{
    std::vector<std::string> roots;
    for (const assetc::Compiler& compiler : assetc::compilers()) {
        const std::string_view pattern = compiler.pattern;
        const size_t slash = pattern.find('/');
        const std::string root(slash == pattern.npos ? pattern : pattern.substr(0, slash + 1));
        if (std::ranges::find(roots, root) == roots.end())
            roots.push_back(root);
    }
    return roots;
}

/// Why `sources` is no folder of assets, or nothing when it holds any of the roots. A mistyped path would otherwise
/// build nothing, and empty the resources.
std::optional<std::string> refuseSources(const std::string& sources)
{
    const std::vector<std::string> roots = sourceRoots();
    if (std::ranges::any_of(roots, [&](const std::string& root) { return fs::exists(fs::path(sources) / root); }))
        return {};
    std::string names;
    for (size_t index = 0; index < roots.size(); ++index)
        names += (index == 0 ? "" : index + 1 == roots.size() ? " and " : ", ") + roots[index];
    return sources + " holds none of " + names;
}

int compile(const std::string& sources, const std::string& resources)
{
    const assetc::BuildReport report = assetc::build(assetc::compilers(), {sources, resources, ownVersion()});
    for (const std::string& error : report.errors)
        std::cerr << "error: " << error << '\n';
    if (report.stepsRun > 0)
        std::cout << "assetc: ran " << report.stepsRun << " steps\n";
    return report.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::optional<std::string> refusal = argc == 3 ? refuseSources(argv[1]) : std::nullopt;
    if (argc == 3 && !refusal)
        return compile(argv[1], argv[2]);
    if (refusal)
        std::cerr << "assetc: " << *refusal << '\n';
    std::cerr << "usage: assetc SOURCES RESOURCES\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
