/*
 * Compiles each guide file into steps whose values are stored by position. The schemas drive it: a
 * step's type selects one, whose fields are looked up in the source in turn, checked, and turned
 * into numbers or text. The schemas' names and kinds also become the list of types in the output.
 * Forms, elements, files, actions and animations are resolved through the FormCompiler that is
 * passed in.
 */
#include "tools/assetc/guides/GuideCompiler.h"

#include "board/model/Grid.h"
#include "tools/assetc/core/FirstUses.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/forms/FormCompiler.h"
#include "tools/assetc/guides/GuideSchemas.h"

namespace assetc {
namespace {

using Kind = TeachFile::Kind;
using Rule = GuideField::Rule;
using Numbers = std::vector<double>;

// Stands for an absent action, and for both numbers of an absent animation.
constexpr double kNone = -1;

std::optional<Json> findNested(const Json& object, std::string_view key)
{
    // Splits at the first dot only: "tip.text" looks for "text" within "tip", and without a "tip"
    // the value counts as absent. A key with no dot is looked up whole.
    const size_t dot = key.find('.');
    const auto found = object.find(key.substr(0, dot));
    return found && dot != key.npos ? found->find(key.substr(dot + 1)) : found;
}

std::string cellList(const Json& cells)
{
    // [[2, 3], [2, 4]] becomes "2_3,2_4", with the row before the column and both counted from 0.
    std::string text;
    for (const Json& cell : cells.items()) {
        const std::vector<Json> numbers = cell.items(2);
        text.append(text.empty() ? "" : ",").append(std::to_string(numbers[0].integer(0, kBoardRows - 1)));
        text.append("_").append(std::to_string(numbers[1].integer(0, kBoardCols - 1)));
    }
    return text;
}

Numbers numbersOf(const std::optional<Json>& value, size_t count)
{
    // An absent or empty list becomes zeros, so that the value keeps its length.
    return value && !value->items(count).empty() ? value->numbers() : Numbers(count);
}

Numbers animationOf(const std::optional<Json>& value, FormCompiler& forms)
{
    if (!value)
        return {kNone, kNone};
    const auto ids = forms.useAnimation(*value);
    return {double(ids[0]), double(ids[1])};
}

TeachFile::Value valueOf(const GuideField& field, const Json& step, FormCompiler& forms)
{
    // Fields with these rules are read by their whole key, which is not split at a dot, so they
    // must lie at the top level of the step.
    const bool required = field.rule == Rule::Required || field.rule == Rule::Cells || field.rule == Rule::Form ||
                          field.rule == Rule::Element;
    const std::optional<Json> value = required ? step[field.key] : findNested(step, field.key);
    if (value && field.rule == Rule::Form)
        forms.names().checkForm(*value);
    // The element is looked up in the step's form, so a schema with an Element field needs a
    // "form" too.
    if (value && field.rule == Rule::Element)
        forms.checkElement(step["form"], *value);
    switch (field.kind) {
    case Kind::Text:
        if (field.rule == Rule::File)
            return value ? forms.names().fileOf(*value) : "";
        return field.rule == Rule::Cells ? cellList(*value) : value ? value->string() : "";
    case Kind::Rect:
        return numbersOf(value, 4);
    case Kind::Point:
        return numbersOf(value, 2);
    case Kind::Animation:
        return animationOf(value, forms);
    case Kind::Choice:
        // For Given, presence alone counts: a "dim" of 0 stores 1 here. For other rules, an absent
        // key and false both store 0.
        return Numbers{double(value && (field.rule == Rule::Given || value->boolean()))};
    case Kind::Action:
        return Numbers{value ? forms.names().actionOf(*value) : kNone};
    case Kind::Int:
        if (field.rule == Rule::Opacity)
            return Numbers{value ? value->integer(0, 255) : field.fallback};
        return Numbers{value ? value->integer() : field.fallback};
    case Kind::Decimal:
        return Numbers{value ? value->number() : field.fallback};
    }
    return {};
}

/// The digits that begin a guide's file name, without leading zeros: the number that orders it among the others.
std::string numberOf(const std::string& path)
{
    // "guides/012-swap.json" gives "12" and "guides/000.json" gives "0"; a name that does not
    // begin with a digit gives an empty text.
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string digits = name.substr(0, name.find_first_not_of("0123456789"));
    const size_t first = digits.find_first_not_of('0');
    return digits.empty() || first == std::string::npos ? digits.substr(0, 1) : digits.substr(first);
}

TeachFile::Step stepOf(const Json& source, FormCompiler& forms)
{
    std::vector<std::string_view> names;
    for (const GuideSchema& schema : guideSchemas())
        names.push_back(schema.name);
    // The position of the chosen name is both the step type and the index of its schema: "wait" is
    // 2.
    TeachFile::Step step{source["type"].choice(names), {}};
    for (const GuideField& field : guideSchemas()[size_t(step.type)].fields)
        step.values.push_back(valueOf(field, source, forms));
    return step;
}

} // namespace

void compileGuides(Step& step, FormCompiler& forms)
{
    TeachFile file;
    for (const GuideSchema& schema : guideSchemas()) {
        file.types.push_back({std::string(schema.name), {}});
        for (const GuideField& field : schema.fields)
            file.types.back().kinds.push_back(field.kind);
    }
    FirstUses numbers("the number of a guide");
    for (const std::string& path : step.list("guides/*.json")) {
        const Json guide = step.json(path);
        // Leading zeros are gone by now, so 7-a.json and 007-b.json claim the same number. Files
        // without a number claim none.
        if (const std::string number = numberOf(path); !number.empty())
            numbers.claim(number, path, guide);
        const Json steps = guide["steps"];
        if (steps.items().empty())
            steps.fail("a guide needs a step");
        file.guides.emplace_back();
        for (const Json& source : steps.items())
            file.guides.back().push_back(stepOf(source, forms));
    }
    step.write("teachData.bin", file.bytes());
}

} // namespace assetc
