/*
 * Parses the command line, prints the help or the version or plays the game, and turns a
 * std::runtime_error into a line on stderr and a failing exit code.
 */
#include "host/desktop/Play.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace host;

int main(int argc, char** argv)
{
    try {
        // The vector is gone after this statement, but Options keeps its text in strings of its
        // own.
        const Options options = Options::parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.request == Options::Request::Help)
            std::fputs(Options::usage(), stdout);
        else if (options.request == Options::Request::Version)
            std::puts("tarnaby " TARNABY_VERSION);
        else
            play(options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tarnaby: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
