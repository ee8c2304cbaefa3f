/*
 * Builds a folder of art into one page of pictures and the sheets, skeletons, fonts, clips and
 * maps that go with it. The sources are read first: templates are expanded and elements sorted
 * into lists by tag. Pictures are then drawn and packed, and whatever needs their places on the
 * page follows. The names of the pictures in use gather in a set, against which the last step
 * checks the rest. A lighter path stops after the reading and lists animation names, both for ids
 * and for the maps' view of other packs.
 */
#include "tools/assetc/art/Pack.h"

#include "tools/assetc/animation/ClipCompiler.h"
#include "tools/assetc/art/Font.h"
#include "tools/assetc/art/Skeleton.h"
#include "tools/assetc/art/TileMap.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"
#include "tools/assetc/markup/Expander.h"
#include "tools/assetc/markup/Typeface.h"

#include <algorithm>

namespace assetc {
namespace {

constexpr const char* kSharedFolder = "art/shared/";
constexpr const char* kTypefaceFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr double kDefaultPixelsPerUnit = 2;
/// Beyond this, a board cell alone would be more than 1000 pixels wide.
constexpr double kMostPixelsPerUnit = 16;

// Ids count only the children with this tag, so other children in between do not shift them.
NameTable positionsOf(std::string_view tag, const Element& file)
{
    NameTable names("is not an animation of \"" + file.text("name") + "\"");
    for (int id = 0; const Element& child : file.children)
        if (child.tag == tag)
            names.add(child.text("name", ""), id++);
    return names;
}

// Counts only "action" children, in their order, so an index here equals the id that positionsOf()
// gives the same action.
std::vector<int> stepsOf(const Element& clip)
{
    std::vector<int> steps;
    for (const Element& action : clip.children)
        if (action.tag == "action")
            steps.push_back(int(std::ranges::count(action.children, "step", &Element::tag)));
    return steps;
}

/// One folder of art: its pictures go on one page, so that whatever shows them draws in one batch.
class Pack {
public:
    Pack(Step& step, const std::string& settingsFile)
        : _step(step), _settings(step.json(settingsFile)), _folder(folderOf(settingsFile)),
          _typeface(step.read(kTypefaceFile))
    {
        // The folder "art/hero/" gets the page "pages/hero.png".
        _page.path = "pages/" + split(_folder, "/").back() + ".png";
        _page.pixelsPerUnit = _settings.number("pixelsPerUnit", kDefaultPixelsPerUnit);
        // The condition is a negated range so that NaN, which fails every comparison, is refused
        // too.
        if (!(_page.pixelsPerUnit > 0 && _page.pixelsPerUnit <= kMostPixelsPerUnit))
            _settings["pixelsPerUnit"].fail("must be above 0 and at most " + formatNumber(kMostPixelsPerUnit));
    }

    // The order matters: drawPicture() fills the page, writePage() fixes the places and the size,
    // and the sheets, skeletons and maps after it read them.
    void compile()
    {
        readSources();
        for (const Element& picture : _pictures)
            drawPicture(picture);
        // Fonts and clips do not get the shared page, but they spend from the same pixel budget.
        for (const Element& font : _fonts)
            compileFont(_step, font, _defs, _typeface, _page.pixelsPerUnit, _budget);
        for (const Element& clip : _clips)
            compileClip(_step, clip, _defs, _page.pixelsPerUnit, _budget);
        writePage();
        writeSheets();
        for (const Element& skeleton : _skeletons)
            _used.merge(compileSkeleton(_step, skeleton, _page));
        // The names for the maps need the sources of the other packs, so that reading is done only
        // for a pack that has maps.
        if (!_maps.empty()) {
            const MapNames names{skeletonsOfAllPacks(), particleGroupIds(_step)};
            for (const Element& map : _maps)
                _used.merge(compileTileMap(_step, map, _defs, _page, names, _budget));
        }
        // Must stay last, as sheets, skeletons and maps all add to `_used`.
        rejectUnusedPictures();
    }

    /// The animations of its skeletons and, where `withClips`, of its clips, by their names; read without a check that
    /// the pack builds.
    void listAnimations(std::map<std::string, NameTable>& files, bool withClips = true, ClipSteps* steps = nullptr)
    {
        // A listing does not get as far as settings such as "sheets", so keys it has no use for
        // must not count as errors.
        _settings.ignoreUnknownKeys();
        readSources();
        addSkeletonsTo(files);
        if (!withClips)
            return;
        for (const Element& clip : _clips) {
            // emplace() keeps a table that is already there. Skeletons were added first, so they
            // win over a clip of the same name.
            files.emplace(clip.text("name"), positionsOf("action", clip));
            if (steps)
                (*steps)[clip.text("name")] = stepsOf(clip);
        }
    }

private:
    void addSkeletonsTo(SkeletonAnimations& skeletons) const
    {
        for (const Element& skeleton : _skeletons)
            skeletons.emplace(skeleton.text("name"), positionsOf("animation", skeleton));
    }

    /// This pack's own, which it has read, and those of the others.
    SkeletonAnimations skeletonsOfAllPacks()
    {
        // Clips are left out for the other packs. Listing them does not call this method again, so
        // packs with maps do not lead to endless recursion.
        SkeletonAnimations skeletons;
        for (const std::string& settingsFile : _step.list("art/*/pack.json")) {
            if (folderOf(settingsFile) == _folder)
                addSkeletonsTo(skeletons);
            else
                Pack(_step, settingsFile).listAnimations(skeletons, false);
        }
        return skeletons;
    }

    void readSources()
    {
        // One expander serves all folders, so definitions pile up in this order: borrowed packs,
        // the shared folder, this pack.
        Expander expander(_typeface);
        for (const Json& pack : _settings.items("borrows")) {
            // The returned elements are only tested for emptiness: a borrowed pack lends its
            // definitions, but its pictures and skeletons do not join this one.
            if (readFolder("art/" + pack.string() + "/", expander).empty())
                pack.fail("there is no such pack");
        }
        for (const std::string& folder : {std::string(kSharedFolder), _folder}) {
            // readFolder() finishes a whole folder before anything in it is expanded, so a file
            // may use a template from a later file beside it. Shared files are expanded before
            // this pack's own definitions are known. Their elements become part of each pack that
            // is read.
            for (const Element& file : readFolder(folder, expander)) {
                for (Element& element : expander.expand(file))
                    sort(std::move(element));
            }
        }
    }

    /// Gives the definitions of a folder's files to the expander, and returns the rest.
    std::vector<Element> readFolder(const std::string& folder, Expander& expander)
    {
        std::vector<Element> files;
        for (const std::string& path : _step.list(folder + "*.svg")) {
            // The reference holds only until the next emplace_back(), which may move the elements.
            Element& file = files.emplace_back(Element::parse(_step.read(path), path));
            if (file.tag != "svg")
                file.fail("a file of an art pack is one <svg> element, which holds the rest");
            expander.takeDefinitions(file);
        }
        return files;
    }

    void sort(Element element)
    {
        // Definitions from all files merge into one list that goes along with each drawing, so a
        // picture can refer to an id from another file.
        if (element.tag == "defs")
            _defs.children.insert(_defs.children.end(), element.children.begin(), element.children.end());
        else if (element.tag == "picture")
            _pictures.push_back(std::move(element));
        else if (element.tag == "skeleton")
            _skeletons.push_back(std::move(element));
        else if (element.tag == "clip")
            addClip(std::move(element));
        else if (element.tag == "map")
            _maps.push_back(std::move(element));
        else if (element.tag == "font")
            _fonts.push_back(std::move(element));
        else
            element.fail(
                "only <picture>, <skeleton>, <clip>, <map>, <font> and definitions stand at the top of a file");
    }

    void addClip(Element clip)
    {
        // `name` points into `clip`, so the clip may be moved only after the last use of the name.
        const std::string& name = clip.text("name");
        if (const auto other = std::ranges::find(_clips, name, [](const Element& other) { return other.text("name"); });
            other != _clips.end())
            clip.fail("name: \"" + name + "\" is also the clip of " + other->where);
        _clips.push_back(std::move(clip));
    }

    void drawPicture(const Element& picture)
    {
        const Area box = Area::read(picture, "box");
        // A picture with a "file" is written at once, at its own scale of 1 pixel per unit by
        // default. It stays off the page and has no name, so the check for unused pictures passes
        // over it.
        if (const std::string* file = picture.find("file")) {
            picture.allowOnly({"file", "box", "pixelsPerUnit"});
            const Image image = Picture::draw(picture, _defs, box, picture.number("pixelsPerUnit", 1), _budget).image;
            _step.write(*file, file->ends_with(".jpg") ? image.toJpeg() : image.toPng());
            return;
        }
        picture.allowOnly({"name", "box"});
        // The map refuses a second picture of the same name, which shows in `second`.
        if (!_page.pictures
                 .emplace(picture.text("name"), Picture::draw(picture, _defs, box, _page.pixelsPerUnit, _budget))
                 .second)
            picture.fail("name: \"" + picture.text("name") + "\" is taken");
    }

    void writePage()
    {
        std::vector<Picture*> pictures;
        for (auto& [name, picture] : _page.pictures)
            pictures.push_back(&picture);
        // Packing no pictures would still yield a page of 16 by 16 pixels. A pack without pictures
        // writes none and keeps a size of 0.
        if (pictures.empty())
            return;
        // packPage() writes each picture's place through these pointers into the map.
        const Image image = packPage(pictures);
        _page.width = image.width();
        _page.height = image.height();
        _step.write(_page.path, image.toPng());
    }

    void writeSheets()
    {
        for (const auto& [path, prefix] : _settings.members("sheets")) {
            std::vector<std::string> frames;
            // A prefix "ui_" picks "ui_ok" but not "ok_ui". Frames follow the order of names, and
            // a picture may be in several sheets.
            for (const auto& [name, picture] : _page.pictures) {
                if (name.starts_with(prefix.string()))
                    frames.push_back(name);
            }
            if (!folderOf(path).empty())
                prefix.fail("a sheet lies at the top of the resources");
            if (frames.empty())
                prefix.fail("no picture's name begins so");
            _step.write(path, writeSheet(_page, frames));
            _used.insert(frames.begin(), frames.end());
        }
    }

    void rejectUnusedPictures() const
    {
        for (const Element& picture : _pictures) {
            if (const std::string* name = picture.find("name"); name && !_used.contains(*name))
                picture.fail("name: \"" + *name + "\" is in no sheet and no skeleton");
        }
    }

    Step& _step;
    Json _settings;
    std::string _folder;
    Typeface _typeface;
    Element _defs{"defs"};
    std::vector<Element> _pictures;
    std::vector<Element> _skeletons;
    std::vector<Element> _clips;
    std::vector<Element> _fonts;
    std::vector<Element> _maps;
    // Its size and the pictures' `onPage` mean nothing until writePage() has run.
    Page _page;
    // Shared by pictures, fonts, clips and maps, so the limit holds for the pack as a whole.
    PixelBudget _budget;
    std::set<std::string> _used;
};

} // namespace

void compileArtPack(Step& step)
{
    Pack(step, step.source()).compile();
}

std::map<std::string, NameTable> animationIdsByFile(Step& step, ClipSteps* steps)
{
    std::map<std::string, NameTable> files;
    for (const std::string& settingsFile : step.list("art/*/pack.json"))
        Pack(step, settingsFile).listAnimations(files, true, steps);
    return files;
}

} // namespace assetc
