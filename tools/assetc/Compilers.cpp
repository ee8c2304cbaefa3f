/*
 * Holds the table that ties each pattern of source files to the function that compiles them and to
 * the way the matches are grouped into steps. A new kind of asset needs both a declaration of its
 * function and a row in the table. The functions are declared here rather than through headers, so
 * their signatures must agree with their definitions or the program will not link.
 */
#include "tools/assetc/Compilers.h"

#include "tools/assetc/core/Step.h"

namespace assetc {

// Each compiler is a function `void compileThing(Step&)` in its topic's folder.
void compileActions(Step&);
void compileForms(Step&);
void compileGameData(Step&);
void compileLevels(Step&);
void compileParticlePresets(Step&);
void compileParticles(Step&);
void compilePreloadLists(Step&);
void compileSceneLists(Step&);
void compileSounds(Step&);
void compileArtPack(Step&);
void copyFile(Step&);
void copySystemFiles(Step&);

std::span<const Compiler> compilers()
{
    // Steps start in this order, so the slow ones come first.
    static constexpr Compiler kCompilers[] = {
        {"actions/*.json", Grouping::AllFiles, compileActions},
        {"forms/*.json", Grouping::AllFiles, compileForms},
        {"gamedata/*.json", Grouping::AllFiles, compileGameData},
        {"levels/*.json", Grouping::AllFiles, compileLevels},
        {"scene/*.json", Grouping::AllFiles, compileSceneLists},
        {"preload/*.json", Grouping::AllFiles, compilePreloadLists},
        {"audio/*.sounds.json", Grouping::EachFile, compileSounds},
        {"art/*/pack.json", Grouping::EachFile, compileArtPack},
        {"particles/*.groups.json", Grouping::AllFiles, compileParticles},
        {"particles/presets.json", Grouping::EachFile, compileParticlePresets},
        {"files/*", Grouping::EachFile, copyFile},
        {"system-files.json", Grouping::EachFile, copySystemFiles},
    };
    // The span points into a table with static storage, so it stays valid after the return.
    return kCompilers;
}

} // namespace assetc
