/*
 * Turns the command-line words into an Options value. The parser walks the words once, lets a
 * small helper consume the word after an option that wants a value, and afterwards checks the
 * report address and fills in the folders that are still empty. Bad input ends in refuse, which
 * throws text meant for the user, so the caller gets either a complete value or an exception.
 */
#include "host/desktop/Options.h"

#include "engine/io/HttpClient.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace host {
namespace {

constexpr int kLeastSide = 64;
constexpr int kGreatestSide = 8192;

[[noreturn]] void refuse(const std::string& problem)
{
    throw std::runtime_error(problem + " (try --help)");
}

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    // from_chars takes no leading space or plus sign and reports overflow as an error. Comparing
    // end with the end of the text also turns away trailing characters, so "720p" gives nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool valid = error == std::errc() && end == text.data() + text.size();
    return valid && side >= kLeastSide && side <= kGreatestSide ? std::optional(side) : std::nullopt;
}

engine::Size parseSize(std::string_view text)
{
    const size_t cross = text.find('x');
    // Without a cross, substr(0, npos) is the whole text: "720" has a width but no height and is
    // refused. "720x1280x2" is cut at the first cross, and "1280x2" then fails as a height.
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        refuse("--size wants WxH with sides from " + std::to_string(kLeastSide) + " to " +
               std::to_string(kGreatestSide) + ", not '" + std::string(text) + "'");
    return engine::Size(*width, *height);
}

std::string getDefaultAssetFolder()
{
    // The link names the running executable, so /opt/t/bin/game leads to /opt/t/Resources from any
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Resources";
}

std::string getDefaultSaveFolder()
{
    // The XDG rules ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/tarnaby";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarnaby";
    refuse("HOME is not set, so --save-dir is needed");
}

} // namespace

Options Options::parse(std::span<const std::string_view> arguments, SaveDefault saveDefault)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option(arguments[i]);
        // Moves the loop's own index, so the value is not read as an option in the next round. An
        // empty value is refused, which lets an empty string mean "not given" after the loop.
        const auto takeValue = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                refuse(option + " needs a value");
            return arguments[i];
        };

        if (option == "--help" || option == "-h" || option == "--version") {
            requireAlone(option, arguments);
            return {.request = option == "--version" ? Request::Version : Request::Help};
        } else if (option == "--size")
            options.size = parseSize(takeValue());
        else if (option == "--assets")
            options.assetFolder = takeValue();
        else if (option == "--save-dir")
            options.saveFolder = takeValue();
        else if (option == "--report-url")
            options.reportUrl = takeValue();
        else
            refuse("unknown option '" + option + "'");
    }

    if (!options.reportUrl.empty() && !engine::isWebAddress(options.reportUrl))
        refuse("--report-url wants an address that begins with http:// or https://, not '" + options.reportUrl + "'");
    // Defaults wait until the loop is over, so the order of the options does not matter and HOME
    // is not needed when --save-dir is given.
    if (options.assetFolder.empty())
        options.assetFolder = getDefaultAssetFolder();
    if (options.saveFolder.empty() && saveDefault == SaveDefault::UserData)
        options.saveFolder = getDefaultSaveFolder();
    return options;
}

void Options::requireAlone(std::string_view request, std::span<const std::string_view> arguments)
{
    if (arguments.size() > 1)
        refuse(std::string(request) + " takes no other words");
}

const char* Options::usage()
{
    // The text is also what ./play prints, without a build.
    return
#include "HostUsage.inc"
        ;
}

} // namespace host
