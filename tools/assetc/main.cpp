#include "tools/assetc/Compilers.h"
#include "tools/assetc/core/Files.h"

#include <iostream>

namespace {

/// A changed compiler may write anything differently, so its own bytes are its version.
std::string ownVersion()
{
    return std::to_string(std::hash<std::string>()(assetc::readFile("/proc/self/exe").value_or("")));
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
    if (argc == 3)
        return compile(argv[1], argv[2]);
    std::cerr << "usage: assetc SOURCES RESOURCES\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
