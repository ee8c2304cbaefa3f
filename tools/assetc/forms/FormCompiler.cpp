/*
 * Compiles forms into two binary files that run in parallel: one holds each element's place, look
 * and animations, the other its control values. `compileForms` loads the shared styles, then adds
 * the forms, each walked depth first by `addElements` into buffers of its own that are appended
 * once the form is whole. References within a form are checked at its end, and tab bar labels,
 * which may point into other forms, after the last one. The animation files used along the way
 * gather in one list, whose positions the records store, so the files are put together last.
 */
#include "tools/assetc/forms/FormCompiler.h"

#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/forms/ActionTargets.h"
#include "tools/assetc/forms/ControlWriter.h"
#include "tools/assetc/guides/GuideCompiler.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace assetc {
namespace {

using Pair = std::array<int, 2>;

constexpr Pair kDesignSize{720, 1280};
constexpr Pair kDesignCenter{360, 640};
constexpr int kNone = -1;

/// Positions in a layout record. An animation takes three: file, action and frame.
enum LayoutValue {
    // Positions 6, 8, 13 and 14 have no name here and keep the 0 that `plainRecord` gives them.
    kRecordKind = 0,
    kZOrder = 1,
    kFirstAnimation = 2,
    kAlignment = 5,
    kHidden = 7,
    kOrigin = 9,
    kSize = 11,
    kScale = 15,
    kRectMode = 17,
    kDissolve = 18,
    kSecondAnimation = 19,
    kThirdAnimation = 22,
    kLongRecordSize = 25,
};
// Marks a record of 25 values instead of 22, which has room for the third animation.
constexpr int kLongRecordKind = 3;

// Bits, one for the horizontal and one for the vertical: topLeft is 1 | 8 = 9 and center is 2 | 16
// = 18.
enum Edge { kLeft = 1, kCenter = 2, kRight = 4, kTop = 8, kMiddle = 16, kBottom = 32 };
/// In the order of `kAnchorNames`.
constexpr int kAlignments[] = {kCenter | kMiddle, kLeft | kTop,      kLeft | kBottom, kRight | kTop,   kRight | kBottom,
                               kCenter | kTop,    kCenter | kBottom, kLeft | kMiddle, kRight | kMiddle};

/// The `src` of each <img> of rich text. Malformed markup shows up to its mistake, so that much is looked at.
std::vector<std::string> picturesInMarkup(const std::string& markup)
{
    if (markup.find("<img") == std::string::npos)
        return {};
    pugi::xml_document document;
    // The wrapper gives loose text a single root element. The parse result is not looked at,
    // because pugixml keeps the nodes it read before an error.
    document.load_string(("<text>" + markup + "</text>").c_str(), pugi::parse_default | pugi::parse_fragment);
    std::vector<std::string> pictures;
    for (const pugi::xpath_node& image : document.select_nodes("//img[@src]"))
        pictures.emplace_back(image.node().attribute("src").value());
    return pictures;
}

// Limited to 16 bits because `addLayout` writes each value of a record as an int16.
Pair pairOf(const std::optional<Json>& value, Pair fallback)
{
    if (!value)
        return fallback;
    const auto items = value->items(2);
    return {items[0].integer(INT16_MIN, INT16_MAX), items[1].integer(INT16_MIN, INT16_MAX)};
}

/// An element that shows nothing and stays where it is put.
std::vector<int> plainRecord(Pair center, Pair size)
{
    // Takes positions 0 to 21; the third animation, from 22 on, is added only for elements that
    // have one.
    std::vector<int> record(kThirdAnimation);
    std::fill_n(&record[kFirstAnimation], 3, kNone);
    std::fill_n(&record[kSecondAnimation], 3, kNone);
    record[kAlignment] = kNone;
    for (const size_t axis : {0, 1}) {
        // The record stores the top left corner, while sources give the centre: for the form
        // itself, 360 - 720 / 2 = 0.
        record[kOrigin + axis] = center[axis] - size[axis] / 2;
        record[kSize + axis] = size[axis];
        // Scales are stored in percent, so this is the natural size.
        record[kScale + axis] = 100;
    }
    return record;
}

// Changes only what the element or its styles give, so it has to run after the defaults are in the
// record.
void setAppearance(std::vector<int>& record, StyledElement& element)
{
    if (const auto z = element.find("z"))
        record[kZOrder] = z->integer(INT16_MIN, INT16_MAX);
    if (const auto hidden = element.find("hidden"))
        record[kHidden] = hidden->boolean();
    if (const auto dissolve = element.find("dissolve"))
        record[kDissolve] = dissolve->boolean();
    if (const auto fit = element.find("fit"))
        record[kRectMode] = fit->choice({"keep", "move", "resize", "resizeEvenly"});
    if (const auto scale = element.find("scale"))
        for (const size_t axis : {0, 1})
            record[kScale + axis] =
                int(std::lround(100 * (scale->isArray() ? scale->items(2)[axis] : *scale).number()));
}

int alignmentOf(StyledElement& element, bool isTopLevel)
{
    const auto align = element.find("align");
    if (!align)
        return kNone;
    if (!isTopLevel)
        align->fail("only top-level elements keep to the screen's edges");
    // Position 0 of `kAnchorNames` is the centre, the one anchor that goes together with an
    // alignment.
    if (const auto anchor = element.find("anchor"); anchor && anchor->choice(kAnchorNames) != 0)
        align->fail("moves an element by its centre; put this anchored one into an aligned box");
    return kAlignments[align->choice(kAnchorNames)];
}

// The result is both the id stored in the file and the index into `controlSchemas`; an element
// without a type gets the first schema.
int controlTypeOf(StyledElement& element)
{
    std::vector<std::string_view> names;
    for (const ControlSchema& schema : controlSchemas())
        names.push_back(schema.name);
    const auto type = element.find("type");
    return type ? type->choice(names) : 0;
}

void addStylesTo(Styles& styles, const Json& source)
{
    for (const auto& [name, style] : source.members()) {
        // `emplace` leaves an earlier style of that name in place, so a repeated name is reported
        // and never replaces the first.
        if (const auto [earlier, isNew] = styles.emplace(name, style); !isNew)
            style.fail("is already a style of " + earlier->second.file());
        style.ignoreUnknownKeys(); // the elements that use it check it
    }
}

} // namespace

struct FormCompiler::Form {
    // Starts with the form's own name, so its size is one more than the number of elements.
    std::set<std::string> names;
    /// Lists of the names of other elements of the form, checked once it is whole.
    std::vector<Json> memberLists;
    // Kept apart from the compiler's buffers because the element count has to precede this data
    // and is known only at the end.
    ByteWriter layouts;
    ByteWriter controls;

    // Record lengths differ, and only the record kind, the first value, tells which length
    // follows.
    void addLayout(const std::string& name, const std::string& father, const LayoutRecord& record)
    {
        layouts.string(name).string(father);
        for (const int value : record)
            layouts.int16(value);
    }
};

// Origin and centre differ only for the form: top-level elements count from its corner {0, 0}, but
// without an `at` they sit at {360, 640}.
struct FormCompiler::Father {
    std::string name; ///< empty for the form
    Pair origin;      ///< what the `at` of its elements counts from
    Pair center;
};

void FormCompiler::addStyles(const Json& styles)
{
    addStylesTo(_styles, styles);
}

void FormCompiler::addForm(const std::string& name, const Json& source)
{
    // A copy, so that the form's own styles do not reach the forms added after it.
    Styles styles = _styles;
    if (const auto own = source.find("styles"))
        addStylesTo(styles, *own);
    StyledElement root({source}, styles);
    root.find("styles");
    root.rejectUnknownFields("form");
    source.ignoreUnknownKeys(); // each element checks its own

    Form form{.names = {name}};
    form.addLayout(name, "", plainRecord(kDesignCenter, kDesignSize));
    addElements(form, root, {"", {0, 0}, kDesignCenter});
    if (form.names.size() == 1)
        source.fail("a form needs an element");
    // Must come before the loop below, because `checkElementOf` looks the form up here. Waiting
    // until all elements are read lets a group list members that are declared after it.
    _elementsByForm[name] = form.names;
    for (const Json& list : form.memberLists)
        for (const Json& member : list.items())
            checkElementOf(name, member);

    // The form itself is an element of the layout file only.
    _layouts.count(form.names.size()).string(name).raw(form.layouts.bytes());
    // With three elements the layout file counts 4 and the control file 3.
    _controls.string(name).count(form.names.size() - 1).raw(form.controls.bytes());
    ++_formCount;
}

// Writes an element before its children, so a father's record precedes the records that name it.
// The z-order starts again at 1 within each holder.
void FormCompiler::addElements(Form& form, StyledElement& holder, const Father& father)
{
    int zOrder = 0;
    for (auto& [name, element] : holder.children()) {
        // The set spans the whole form, so names must be unique across all levels, not just among
        // siblings.
        if (name.empty() || !form.names.insert(name).second)
            element.fail("needs a name that is not the form's or another element's");
        const int type = controlTypeOf(element);
        const ControlSchema& schema = controlSchemas()[size_t(type)];

        Pair center = father.center;
        // With `at` [100, 50], a child of an element centred on {360, 640} lands on {460, 690},
        // and a top-level element on {100, 50}.
        if (const auto at = element.find("at"))
            std::ranges::transform(father.origin, pairOf(at, {}), center.begin(), std::plus());
        LayoutRecord record = plainRecord(center, pairOf(element.find("size"), {0, 0}));
        // Set before `setAppearance`, so that an explicit `z` replaces it.
        record[kZOrder] = ++zOrder;
        record[kAlignment] = alignmentOf(element, father.name.empty());
        setAppearance(record, element);
        setAnimation(record, kFirstAnimation, element.find("show"));
        setAnimation(record, kSecondAnimation, element.find(schema.secondAnimation));
        if (const auto third = element.find("third")) {
            record[kRecordKind] = kLongRecordKind;
            // Adds positions 22 to 24, filled with -1.
            record.resize(kLongRecordSize, kNone);
            setAnimation(record, kThirdAnimation, third);
        }
        form.addLayout(name, father.name, record);

        writeControlValues(form.controls.string(name).int16(type), schema, element, _names);
        checkNames(form, element, schema.name);
        // Comes after the layout, the control values and the name checks have looked up their
        // fields.
        element.rejectUnknownFields(schema.name);
        // Children count from this element's centre, which is also where they sit without an `at`.
        addElements(form, element, {name, center, center});
    }
}

/// The names in a control's values that the control looks up when it is made.
void FormCompiler::checkNames(Form& form, StyledElement& element, std::string_view type)
{
    if (type == "radioGroup" || type == "tabGroup") {
        if (const auto list = element.find(type == "radioGroup" ? "members" : "tabs"))
            form.memberLists.push_back(*list);
    }
    if (type == "tabGroup" || type == "tabBar") {
        if (const auto layers = element.find("layers"))
            for (const Json& layer : layers->items())
                _names.checkForm(layer);
    }
    if (type == "tabBar") {
        if (const auto label = element.find("labelLike"))
            _labelsLike.push_back(*label);
    } else if (type == "particles") {
        if (const auto effect = element.find("effect"))
            _names.checkParticleEffect(*effect);
    } else if (type == "richText") {
        if (const auto text = element.find("text"))
            for (const std::string& picture : picturesInMarkup(text->string()))
                _names.needFile(picture, *text);
    }
}

void FormCompiler::checkElement(const Json& form, const Json& element) const
{
    // Comes first because `checkElementOf` reads the map with `at`, which throws for a missing
    // key.
    _names.checkForm(form);
    checkElementOf(form.string(), element);
}

void FormCompiler::checkElementOf(const std::string& form, const Json& element) const
{
    // The set holds the form's own name too, which is no element and is refused separately.
    if (!_elementsByForm.at(form).contains(element.string()) || element.string() == form)
        element.fail("\"" + element.string() + "\" is no element of the form \"" + form + "\"");
}

void FormCompiler::checkLabelsLike() const
{
    for (const Json& label : _labelsLike) {
        const std::vector<Json> parts = label.items();
        if (parts.size() != 2)
            label.fail("must be [form, element]");
        checkElement(parts[0], parts[1]);
    }
}

// Without a source the three values stay at -1. The record must already reach position + 2.
void FormCompiler::setAnimation(LayoutRecord& record, size_t position, const std::optional<Json>& source)
{
    if (source)
        std::ranges::copy(useAnimation(*source), &record[position]);
}

std::array<int, 3> FormCompiler::useAnimation(const Json& source)
{
    std::string file, action, frame;
    std::istringstream parts(source.string());
    // Parts that are left out stay empty. The last read takes all that remains, so "a:b:c:d" gives
    // the frame "c:d", which is refused as no number.
    std::getline(std::getline(std::getline(parts, file, ':'), action, ':'), frame);
    if (file.empty() || !(frame.empty() || smallNumberIn(frame)))
        source.fail("must be file, file:action or file:action:frame");

    // Files are only ever appended, so positions already stored in records stay valid.
    if (std::ranges::find(_animationFiles, file) == _animationFiles.end())
        _animationFiles.push_back(file);
    const int animation = _names.animationOf(source, file, action);
    const std::optional<int> held = smallNumberIn(frame);
    if (held)
        _names.checkFrame(source, file, animation, *held);
    // "hero:2:5" gives {0, 2, 5} if hero was the first file used; "hero" alone gives {0, 0, -1}.
    return {int(std::ranges::find(_animationFiles, file) - _animationFiles.begin()), animation, held.value_or(kNone)};
}

// Built on request because the animation list comes first in the file but grows with each form.
std::string FormCompiler::layoutFile() const
{
    ByteWriter out;
    out.count(_animationFiles.size());
    for (const std::string& file : _animationFiles)
        out.string(file);
    out.count(0); // a second list of names, which nothing looks up
    return out.count(_formCount).raw(_layouts.bytes()).bytes();
}

std::string FormCompiler::controlFile() const
{
    ByteWriter out;
    writeSchemas(out);
    return out.count(_formCount).raw(_controls.bytes()).bytes();
}

// The order matters: `addForm` copies the styles known at that moment, and label checks need every
// form. Guides get the compiler before the files are written, because `useAnimation` can still add
// to the animation list.
void compileForms(Step& step)
{
    FormCompiler compiler{FormNames(step)};
    for (const std::string& file : step.list("forms/styles/*.json"))
        compiler.addStyles(step.json(file));
    for (const std::string& file : step.sources())
        if (folderOf(file) == "forms/")
            compiler.addForm(stemOf(file), step.json(file));
    compiler.checkLabelsLike();
    compileGuides(step, compiler);
    checkActionTargets(step, compiler);
    step.write("UI/uiform.bin", compiler.layoutFile());
    step.write("UI/uicontrol.bin", compiler.controlFile());
}

} // namespace assetc
