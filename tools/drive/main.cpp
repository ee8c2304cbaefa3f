/*
 * Checks the command line, then builds a driver from it and runs the script through it, with
 * results on standard output. The arguments are used up in steps: the script comes off the back,
 * the seed is cut out, and the host's parser gets the rest. A std::runtime_error from any step
 * ends as one line on standard error and a failing exit code.
 */
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using Arguments = std::vector<std::string_view>;

constexpr const char* kUsage = R"(usage: tarnaby-drive [--assets DIR] [--save-dir DIR] [--size WxH] [--seed S] SCRIPT
       tarnaby-drive --version

Plays the game off screen. SCRIPT is a file, or - for standard input. Without --save-dir the player is new and nothing
is kept. Points are design units from the bottom left. The commands, one a line:

)";

/// Takes the one option that the desktop host does not know out of the arguments.
int takeSeed(Arguments& arguments)
{
    int seed = 1;
    const auto option = std::ranges::find(arguments, "--seed");
    if (option == arguments.end())
        return seed;
    // With --seed in last place the text is empty, which from_chars rejects, so the erase below is
    // reached only when there are two elements to remove.
    const std::string_view text = option + 1 == arguments.end() ? "" : option[1];
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // "12x" parses as 12 but stops at the x, so the end is checked too.
    if (error != std::errc() || end != text.end())
        throw std::runtime_error("--seed wants a whole number");
    arguments.erase(option, option + 2);
    return seed;
}

void play(Arguments arguments)
{
    const std::string path(arguments.back());
    if (path.starts_with("--")) {
        // An option that lacks its value, or one that is complete with no script after it.
        takeSeed(arguments);
        host::Options::parse(arguments, host::Options::SaveDefault::Nowhere);
        throw std::runtime_error("SCRIPT is missing: a file, or - for standard input");
    }
    if (std::filesystem::is_directory(path))
        throw std::runtime_error("SCRIPT is a file, or - for standard input, and " + path + " is a folder");
    // The last argument is the script whatever precedes it: for "--seed 5" the 5 is removed here,
    // and takeSeed then throws because its value is gone.
    arguments.pop_back();
    const int seed = takeSeed(arguments);
    const host::Options options = host::Options::parse(arguments, host::Options::SaveDefault::Nowhere);

    std::ifstream file(path);
    if (path != "-" && !file)
        throw std::runtime_error("cannot read " + path);
    drive::Driver driver(options, seed);
    drive::runScript(driver, path == "-" ? std::cin : file, std::cout);
}

} // namespace

int main(int argc, char** argv)
{
    const Arguments arguments(argv + 1, argv + argc);
    try {
        for (const std::string_view request : {"--help", "--version"})
            if (std::ranges::count(arguments, request))
                host::Options::requireAlone(request, arguments);
        // Emptiness is tested first because arguments[0] needs an element, here and below.
        if (arguments.empty() || arguments[0] == "--help") {
            std::cout << kUsage;
            drive::describeCommands(std::cout);
            return arguments.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
        }
        if (arguments[0] == "--version") {
            std::cout << "tarnaby-drive " TARNABY_VERSION "\n";
            return EXIT_SUCCESS;
        }
        play(arguments);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "tarnaby-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
