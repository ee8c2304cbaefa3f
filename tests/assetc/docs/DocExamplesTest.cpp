// The files that docs/ shows how to add, compiled exactly as they stand there, together with the shipped assets. An
// example is the fenced block after a line "<!-- compiled as assets/PATH -->". A level takes the next number, whatever
// its name says. An example that a contributor has already saved at its path is no clash.

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/assetc/Compilers.h"
#include "tools/assetc/core/Files.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using testing::IsEmpty;

namespace {

constexpr std::string_view kMark = "<!-- compiled as assets/";
constexpr std::string_view kFence = "```";

struct Example {
    std::string where; ///< such as "docs/forms.md:5"
    std::string path;  ///< within assets/
    std::string text;
};

std::vector<Example> readExamples(const fs::path& doc)
{
    std::vector<Example> examples;
    std::ifstream file(doc);
    int number = 0;
    const auto next = [&](std::string& line) { return ++number, !std::getline(file, line).fail(); };
    for (std::string line; next(line);) {
        const size_t mark = line.find(kMark);
        if (mark == line.npos)
            continue;
        Example& example = examples.emplace_back();
        example.where = "docs/" + doc.filename().string() + ":" + std::to_string(number);
        const size_t start = mark + kMark.size();
        example.path = line.substr(start, line.find(" -->", start) - start);
        std::string fence;
        const size_t indent = next(fence) ? fence.find(kFence) : fence.npos;
        EXPECT_NE(indent, fence.npos) << example.where << ": no fenced block follows";
        for (std::string body; indent != fence.npos && next(body) && body.find(kFence) == body.npos;)
            example.text += body.substr(std::min(indent, body.find_first_not_of(' '))) + '\n';
    }
    return examples;
}

/// Where the example goes in `assets`.
std::string placeOf(const Example& example, const fs::path& assets)
{
    if (!example.path.starts_with("levels/"))
        return example.path;
    const auto levels = std::distance(fs::directory_iterator(assets / "levels"), fs::directory_iterator());
    const std::string name = fs::path(example.path).filename();
    return "levels/" + std::to_string(levels + 1) + name.substr(name.find('-'));
}

bool matches(const std::string& pattern, const std::string& path)
{
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

/// Those that read whole folders, which are quick, and of those that compile each source alone, the ones that read the
/// added files: a source of theirs, or a file beside one (a picture of an art pack).
std::vector<assetc::Compiler> compilersOf(const std::vector<std::string>& places, std::deque<std::string>& patterns)
{
    std::vector<assetc::Compiler> chosen;
    for (const assetc::Compiler& compiler : assetc::compilers()) {
        if (compiler.grouping == assetc::Grouping::AllFiles) {
            chosen.push_back(compiler);
            continue;
        }
        std::set<std::string> sources;
        for (const std::string& place : places) {
            const fs::path beside = fs::path(place).parent_path() / fs::path(compiler.pattern).filename();
            if (matches(compiler.pattern, place))
                sources.insert(place);
            else if (beside.string().find_first_of("*?[") == std::string::npos && matches(compiler.pattern, beside))
                sources.insert(beside);
        }
        for (const std::string& source : sources)
            chosen.push_back({patterns.emplace_back(source).c_str(), compiler.grouping, compiler.compile});
    }
    return chosen;
}

TEST(DocExamples, CompileWithTheShippedAssets)
{
    std::vector<Example> examples;
    for (const auto& entry : fs::directory_iterator(test::sourcePath("docs")))
        if (entry.path().extension() == ".md")
            std::ranges::move(readExamples(entry.path()), std::back_inserter(examples));
    ASSERT_THAT(examples, testing::Not(IsEmpty()));

    const test::TempFolder folder;
    const fs::path assets = folder.path("assets");
    fs::copy(test::sourcePath("assets"), assets, fs::copy_options::recursive);
    std::vector<std::string> places;
    for (const Example& example : examples) {
        const std::string& place = places.emplace_back(placeOf(example, assets));
        const auto saved = assetc::readFile(assets / place);
        const bool clashes = saved && *saved != example.text;
        EXPECT_FALSE(clashes) << example.where << " would replace assets/" << place;
        folder.write("assets/" + place, example.text);
    }
    std::deque<std::string> patterns;
    // What the compilers that do not run here make is what they made of the shipped assets.
    const auto report = assetc::build(compilersOf(places, patterns), {assets, folder.path("out"), "test",
                                                                      assetc::listFiles(test::buildPath("Resources"))});
    EXPECT_THAT(report.errors, IsEmpty());
}

} // namespace
