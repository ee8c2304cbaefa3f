/*
 * Draws the sprite sheets, skeletons and fonts named on the command line onto one contact sheet
 * and saves it as a PNG. The arguments are parsed and checked in full before the asset root is set
 * and the first subject is loaded. The subjects then add to the same sheet in the order given, and
 * the sheet's count before and after each one tells a subject that loaded but matched nothing. The
 * exit code is 2 for a mistaken argument, 1 for a subject or image that fails, and 0 once the
 * image is written.
 */
#include "engine/io/FileUtils.h"
#include "tools/art_preview/ContactSheet.h"
#include "tools/art_preview/Subjects.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The limits and defaults of the constants below are spelled out by hand in this text, so a change
// to one needs a change to the other.
constexpr const char* kUsage = "usage: art-preview [--zoom Z] [--moments N] RESOURCES OUT.png SUBJECT...\n"
                               "  SUBJECT is SHEET.plist[:FILTER], SKELETON[:FILTER] or FONT.fnt[:TEXT], in RESOURCES\n"
                               "  Z is from 0.1 to 16 (1), N from 1 to 100 (6); OUT lies outside RESOURCES\n";
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 16;
constexpr int kDefaultMoments = 6;
constexpr int kMostMoments = 100;

/// What the command line asks for. A mistake throws std::invalid_argument, which names it.
struct Request {
    float zoom = 1;
    int moments = kDefaultMoments;
    std::string resources;
    std::string out;
    std::vector<std::string> subjects;
};

double numberOf(const std::string& option, const char* text, double least, double most)
{
    double value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // `from_chars` accepts "nan", for which both range comparisons are false, so only `isfinite`
    // turns it away. The test of `stop` rejects trailing text, as in "2x", and an empty text
    // already gives an error.
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < least || value > most) {
        std::ostringstream range;
        range << least << " to " << most;
        throw std::invalid_argument(option + " wants a number from " + range.str() + ", not '" + text + "'");
    }
    return value;
}

/// Whether `path` is `folder` or lies below it, as far as the files that exist tell.
bool liesIn(const fs::path& path, const fs::path& folder)
{
    // The part of the path that exists has its links and ".." resolved, and the rest is kept as
    // text, so OUT need not exist yet.
    const fs::path inside = fs::weakly_canonical(path);
    const fs::path root = fs::weakly_canonical(folder);
    // Whole path components are compared, not characters, so "/a/res2/x.png" does not count as
    // lying in "/a/res".
    return std::mismatch(root.begin(), root.end(), inside.begin(), inside.end()).first == root.end();
}

Request parse(std::span<char*> arguments)
{
    Request request;
    std::vector<std::string> plain;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (!argument.starts_with("--")) {
            plain.push_back(argument);
            continue;
        }
        if (argument != "--zoom" && argument != "--moments")
            throw std::invalid_argument("unknown option " + argument);
        // This steps on to the option's value, and the loop's own increment then steps past it.
        if (++i == arguments.size())
            throw std::invalid_argument(argument + " needs a value");
        if (argument == "--zoom")
            request.zoom = float(numberOf(argument, arguments[i], kLeastZoom, kMostZoom));
        else if (const double moments = numberOf(argument, arguments[i], 1, kMostMoments);
                 moments == std::floor(moments))
            request.moments = int(moments);
        else
            throw std::invalid_argument("--moments wants a whole number, not '" + std::string(arguments[i]) + "'");
    }
    // Options may stand anywhere, since only the other arguments are gathered here, and their
    // order alone decides which is which.
    if (plain.size() < 3)
        throw std::invalid_argument("RESOURCES, OUT.png and a SUBJECT are needed");
    request.resources = plain[0];
    // Made absolute against the working directory before the asset root is set, so that saving
    // does not depend on that root.
    request.out = fs::absolute(plain[1]);
    request.subjects.assign(plain.begin() + 2, plain.end());
    if (!request.out.ends_with(".png"))
        throw std::invalid_argument("OUT must end in .png, not " + plain[1]);
    if (liesIn(request.out, request.resources))
        throw std::invalid_argument("OUT must lie outside the resources, which " + plain[1] + " does not");
    return request;
}

/// A subject's file, and what follows its colon.
std::pair<std::string, std::string> partsOf(const std::string& subject)
{
    // Only the first colon splits, so "a.fnt:1:2" gives "a.fnt" and "1:2". Without a colon the
    // whole subject is the name, and the `min` below keeps the start within the string: "hero"
    // gives `substr(4)`, which is empty.
    const std::string name = subject.substr(0, subject.find(':'));
    return {name, subject.substr(std::min(name.size() + 1, subject.size()))};
}

bool addSubject(ContactSheet& sheet, const std::string& subject, int moments)
{
    const auto [name, detail] = partsOf(subject);
    if (name.ends_with(".plist"))
        return addSpriteSheet(sheet, name, detail);
    // A name with neither ending is taken for a skeleton, the one kind of subject that uses
    // `moments`.
    return name.ends_with(".fnt") ? addBitmapFont(sheet, name, detail) : addSkeleton(sheet, name, detail, moments);
}

std::string whyNothingShows(const std::string& subject)
{
    const auto [name, detail] = partsOf(subject);
    if (name.ends_with(".fnt"))
        return name + " has none of the letters of '" + detail + "'";
    return "nothing of " + subject + " matches";
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    try {
        request = parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "art-preview: " << mistake.what() << '\n' << kUsage;
        return 2;
    }

    // The asset root is where the engine's relative paths lead, and OUT is not one of its assets.
    engine::FileUtils::setAssetRoot(request.resources);
    ContactSheet sheet(request.zoom);
    for (const std::string& subject : request.subjects) {
        // A subject that matches nothing still returns true from `addSubject`, so only an
        // unchanged count reveals it. Either failure ends the run before an image is written.
        const int before = sheet.count();
        if (!addSubject(sheet, subject, request.moments)) {
            std::cerr << "art-preview: cannot draw " << subject << " from " << request.resources << '\n';
            return 1;
        }
        if (sheet.count() == before) {
            std::cerr << "art-preview: " << whyNothingShows(subject) << ", so there is nothing to draw\n";
            return 1;
        }
    }
    const auto image = sheet.draw();
    if (!image || !image->savePng(request.out)) {
        std::cerr << "art-preview: cannot write " << request.out << '\n';
        return 1;
    }
    return 0;
}
