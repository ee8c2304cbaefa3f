#include "tools/assetc/forms/FormCompiler.h"

#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/forms/ControlWriter.h"
#include "tools/assetc/guides/GuideCompiler.h"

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
constexpr int kLongRecordKind = 3;

enum Edge { kLeft = 1, kCenter = 2, kRight = 4, kTop = 8, kMiddle = 16, kBottom = 32 };
/// In the order of `kAnchorNames`.
constexpr int kAlignments[] = {kCenter | kMiddle, kLeft | kTop,      kLeft | kBottom, kRight | kTop,   kRight | kBottom,
                               kCenter | kTop,    kCenter | kBottom, kLeft | kMiddle, kRight | kMiddle};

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
    std::vector<int> record(kThirdAnimation);
    std::fill_n(&record[kFirstAnimation], 3, kNone);
    std::fill_n(&record[kSecondAnimation], 3, kNone);
    record[kAlignment] = kNone;
    for (const size_t axis : {0, 1}) {
        record[kOrigin + axis] = center[axis] - size[axis] / 2;
        record[kSize + axis] = size[axis];
        record[kScale + axis] = 100;
    }
    return record;
}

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
    if (const auto anchor = element.find("anchor"); anchor && anchor->choice(kAnchorNames) != 0)
        align->fail("moves an element by its centre; put this anchored one into an aligned box");
    return kAlignments[align->choice(kAnchorNames)];
}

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
        if (const auto [earlier, isNew] = styles.emplace(name, style); !isNew)
            style.fail("is already a style of " + earlier->second.file());
        style.ignoreUnknownKeys(); // the elements that use it check it
    }
}

} // namespace

struct FormCompiler::Form {
    std::set<std::string> names;
    ByteWriter layouts;
    ByteWriter controls;

    void addLayout(const std::string& name, const std::string& father, const LayoutRecord& record)
    {
        layouts.string(name).string(father);
        for (const int value : record)
            layouts.int16(value);
    }
};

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

    // The form itself is an element of the layout file only.
    _layouts.count(form.names.size()).string(name).raw(form.layouts.bytes());
    _controls.string(name).count(form.names.size() - 1).raw(form.controls.bytes());
    ++_formCount;
}

void FormCompiler::addElements(Form& form, StyledElement& holder, const Father& father)
{
    int zOrder = 0;
    for (auto& [name, element] : holder.children()) {
        if (name.empty() || !form.names.insert(name).second)
            element.fail("needs a name that is not the form's or another element's");
        const int type = controlTypeOf(element);
        const ControlSchema& schema = controlSchemas()[size_t(type)];

        Pair center = father.center;
        if (const auto at = element.find("at"))
            std::ranges::transform(father.origin, pairOf(at, {}), center.begin(), std::plus());
        LayoutRecord record = plainRecord(center, pairOf(element.find("size"), {0, 0}));
        record[kZOrder] = ++zOrder;
        record[kAlignment] = alignmentOf(element, father.name.empty());
        setAppearance(record, element);
        setAnimation(record, kFirstAnimation, element.find("show"));
        setAnimation(record, kSecondAnimation, element.find(schema.secondAnimation));
        if (const auto third = element.find("third")) {
            record[kRecordKind] = kLongRecordKind;
            record.resize(kLongRecordSize, kNone);
            setAnimation(record, kThirdAnimation, third);
        }
        form.addLayout(name, father.name, record);

        writeControlValues(form.controls.string(name).int16(type), schema, element, _names);
        element.rejectUnknownFields(schema.name);
        addElements(form, element, {name, center, center});
    }
}

void FormCompiler::setAnimation(LayoutRecord& record, size_t position, const std::optional<Json>& source)
{
    if (source)
        std::ranges::copy(useAnimation(*source), &record[position]);
}

std::array<int, 3> FormCompiler::useAnimation(const Json& source)
{
    std::string file, action, frame;
    std::istringstream parts(source.string());
    std::getline(std::getline(std::getline(parts, file, ':'), action, ':'), frame);
    if (file.empty() || !(frame.empty() || smallNumberIn(frame)))
        source.fail("must be file, file:action or file:action:frame");

    if (std::ranges::find(_animationFiles, file) == _animationFiles.end())
        _animationFiles.push_back(file);
    return {int(std::ranges::find(_animationFiles, file) - _animationFiles.begin()),
            _names.animationOf(source, file, action), smallNumberIn(frame).value_or(kNone)};
}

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

void compileForms(Step& step)
{
    FormCompiler compiler{FormNames(step)};
    for (const std::string& file : step.list("forms/styles/*.json"))
        compiler.addStyles(step.json(file));
    for (const std::string& file : step.sources())
        if (folderOf(file) == "forms/")
            compiler.addForm(stemOf(file), step.json(file));
    compileGuides(step, compiler);
    step.write("UI/uiform.bin", compiler.layoutFile());
    step.write("UI/uicontrol.bin", compiler.controlFile());
}

} // namespace assetc
