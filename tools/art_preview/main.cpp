#include "engine/io/FileUtils.h"
#include "tools/art_preview/ContactSheet.h"
#include "tools/art_preview/Subjects.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr const char* kUsage =
    "usage: art-preview [--zoom Z] [--moments N] RESOURCES OUT.png SUBJECT...\n"
    "  SUBJECT is SHEET.plist[:FILTER], SKELETON[:FILTER] or FONT.fnt[:TEXT], in RESOURCES\n";
constexpr int kDefaultMoments = 6;

bool addSubject(ContactSheet& sheet, const std::string& subject, int moments)
{
    const std::string name = subject.substr(0, subject.find(':'));
    const std::string detail = subject.substr(std::min(name.size() + 1, subject.size()));
    if (name.ends_with(".plist"))
        return addSpriteSheet(sheet, name, detail);
    return name.ends_with(".fnt") ? addBitmapFont(sheet, name, detail) : addSkeleton(sheet, name, detail, moments);
}

} // namespace

int main(int argc, char** argv)
{
    std::span<char*> arguments(argv + 1, argv + argc);
    const auto takeOption = [&](std::string_view name, auto& value) {
        if (arguments.size() < 2 || arguments[0] != name)
            return false;
        value = std::atof(arguments[1]);
        arguments = arguments.subspan(2);
        return true;
    };
    float zoom = 1;
    int moments = kDefaultMoments;
    while (takeOption("--zoom", zoom) || takeOption("--moments", moments)) {
    }
    if (arguments.size() < 3 || zoom <= 0 || moments < 1) {
        std::cerr << kUsage;
        return 2;
    }

    // The asset root is where the engine's relative paths lead, and OUT is not one of its assets.
    const std::string out = std::filesystem::absolute(arguments[1]);
    engine::FileUtils::setAssetRoot(arguments[0]);
    ContactSheet sheet(zoom);
    for (const char* subject : arguments.subspan(2)) {
        if (!addSubject(sheet, subject, moments)) {
            std::cerr << "art-preview: cannot draw " << subject << " from " << arguments[0] << '\n';
            return 1;
        }
    }
    const auto image = sheet.draw();
    if (!image || !image->savePng(out)) {
        std::cerr << "art-preview: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}
