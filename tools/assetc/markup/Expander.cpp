/*
 * Rewrites a tree of elements into one without loops, conditions or templates. `expandChildren`
 * handles the variables set among siblings, `expandEach` repeats an element, and `expandOnce`
 * tests its condition and chooses by tag; the branches return to `expandChildren` with a nested
 * scope and append to the output list handed down. `takeDefinitions` has to see the templates and
 * tables before `expand` meets a use of them. Definitions and the counters that limit the result
 * belong to the object, so they carry over from one file to the next.
 */
#include "tools/assetc/markup/Expander.h"

#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/markup/Curve.h"
#include "tools/assetc/markup/Typeface.h"

#include <cmath>

namespace assetc {
namespace {

// Uses of templates inside each other. The limit turns a template that uses itself without end
// into an error instead of endless recursion.
constexpr int kMaxTemplateDepth = 40;

/// What one `each` may repeat an element over.
constexpr double kMostLoopValues = 10000;
/// What the sources of a pack may expand to, all loops and templates worked out: far more than any drawing needs,
/// and little enough memory for any machine that builds.
constexpr int kMostElements = 500000;
/// Characters of an attribute once its variables are worked out, which a drawing's path is among the longest of.
constexpr std::size_t kLongestValue = 1 << 20;
/// Letters of one <lettering>, whose outline is some hundred characters for each.
constexpr std::size_t kLongestLettering = 1000;
/// Characters of all the attributes that the sources of a pack expand to.
constexpr std::size_t kMostCharacters = std::size_t(64) << 20;

/// Runs `work`, and blames what it throws on an attribute of `element`.
template <typename Work>
auto blaming(const Element& element, const std::string& key, Work work)
{
    // An error from `Scope` names only the sum and the reason. Throwing it again through `fail`
    // adds the file, line and tag.
    try {
        return work();
    } catch (const SourceError& error) {
        element.fail(key + ": " + error.what());
    }
}

void checkLoopLength(const Element& element, double count)
{
    if (count > kMostLoopValues)
        element.fail("each: repeats " + formatNumber(count) + " times; at most " + formatNumber(kMostLoopValues));
}

} // namespace

std::string Expander::substituted(const Element& element, const std::string& key, const Scope& scope)
{
    const std::string& value = element.text(key);
    std::string result = blaming(element, key, [&] { return scope.substitute(value); });
    if (result.size() > kLongestValue)
        element.fail(key + ": is " + std::to_string(result.size()) + " characters long once worked out; at most " +
                     std::to_string(kLongestValue));
    // The total also counts values that never reach the output, such as those of `each` and `set`.
    if ((_characters += result.size()) > kMostCharacters)
        element.fail(key + ": takes the attributes of the pack beyond " + std::to_string(kMostCharacters) +
                     " characters once worked out");
    return result;
}

Element Expander::headOf(const Element& element, const Scope& scope)
{
    Element head{.tag = element.tag, .where = element.where};
    for (const auto& [key, value] : element.attributes) {
        // `expandEach` and `expandOnce` have dealt with these two. Left in, they would reach the
        // output, or be refused as unknown attributes of a template.
        if (key != "each" && key != "if")
            head.attributes.emplace_back(key, substituted(element, key, scope));
    }
    return head;
}

void Expander::takeDefinitions(Element& file)
{
    std::erase_if(file.children, [this](const Element& child) {
        // `emplace` stores a copy, so the child can be erased afterwards. It leaves an existing
        // entry alone and returns false, which reveals an id used twice.
        if (child.tag == "table")
            addTable(child);
        else if (child.tag == "template" && !_templates.emplace(child.text("id"), child).second)
            child.fail("id: \"" + child.text("id") + "\" is taken");
        return child.tag == "table" || child.tag == "template";
    });
}

std::vector<Element> Expander::expand(const Element& file)
{
    Output out;
    // The table cells form the outermost scope. There is no call yet, so a <content> out here
    // fails.
    expandChildren(file, {_cells}, out);
    return out;
}

void Expander::addTable(const Element& table)
{
    table.allowOnly({"id"});
    for (const Element& row : table.children) {
        const std::string& name = row.text("id");
        // A row's id is stored as a cell too, so this finds a row of that name in any table: row
        // names are shared by all tables. A row "oak" with width 3 gives "oak.id" and "oak.width";
        // when a loop sets `t` to "oak", "{t.width}" reads 3.
        if (_cells.find(name + ".id"))
            row.fail("id: \"" + name + "\" is taken");
        _tables[table.text("id")].push_back(name);
        for (const auto& [key, value] : row.attributes)
            _cells.set(name + "." + key, value);
    }
}

std::vector<std::string> Expander::loopValues(const Element& element, std::vector<std::string> words) const
{
    if (words.size() < 3 || words[1] != "in")
        element.fail("each: must be like \"i in 1..5\", \"side in -1 1\" or \"row in table\"");
    words.erase(words.begin(), words.begin() + 2);
    // A table's name comes before any other reading of a single word. The rows follow in the order
    // in which they were added.
    if (words.size() == 1 && _tables.contains(words[0]))
        return _tables.at(words[0]);
    const std::size_t dots = words[0].find("..");
    // Only a word on its own can be a range; among several, each is taken as it stands.
    if (words.size() > 1 || dots == std::string::npos) {
        checkLoopLength(element, double(words.size()));
        return words;
    }

    std::vector<std::string> range;
    const double first = element.toNumber("each", words[0].substr(0, dots));
    const double last = element.toNumber("each", words[0].substr(dots + 2));
    // "1..5" gives 5 values, and "0.5..3" gives floor(2.5) + 1 = 3: 0.5, 1.5 and 2.5. "5..1" gives
    // -3, so the loop does not run. The count stays a double until it is checked, as a huge one
    // would not fit an int.
    const double count = std::floor(last - first) + 1;
    checkLoopLength(element, count);
    // Counted, not stepped to `last`: from 2^53 on, adding 1 may leave a number as it is.
    for (int index = 0; index < count; ++index)
        range.push_back(formatNumber(first + index));
    return range;
}

void Expander::expandChildren(const Element& parent, const Context& context, Output& out)
{
    // One scope serves all the children and fills up on the way, so a <set> reaches the siblings
    // after it and ends with the parent.
    Scope scope(&context.scope);
    for (const Element& child : parent.children) {
        if (child.tag != "set") {
            expandEach(child, context.with(scope), out);
            continue;
        }
        // Attributes take effect one by one: with a="1" b="{a+1}", b becomes 2.
        for (const auto& [key, value] : child.attributes)
            scope.set(key, substituted(child, key, scope));
    }
}

void Expander::expandEach(const Element& element, const Context& context, Output& out)
{
    if (!element.find("each"))
        return expandOnce(element, context, out);
    // Worked out once, outside the loop, so the bounds can use outer variables but not the loop's
    // own.
    const std::vector<std::string> words = split(substituted(element, "each", context.scope));
    int index = 0;
    // `loopValues` also makes sure that there are enough words before `words[0]` is used below.
    for (const std::string& value : loopValues(element, words)) {
        Scope scope(&context.scope);
        scope.set(words[0], value);
        // The zero-based position: in "side in -1 1", `side#` is 0 and then 1.
        scope.set(words[0] + "#", std::to_string(index++));
        expandOnce(element, context.with(scope), out);
    }
}

void Expander::expandOnce(const Element& element, const Context& context, Output& out)
{
    const std::string* condition = element.find("if");
    // The condition is a bare sum without braces, like "i > 2". It comes before the other
    // attributes are worked out, so a false one skips any mistakes in them, and can end the
    // recursion of a template that uses itself.
    if (condition && blaming(element, "if", [&] { return context.scope.evaluate(*condition); }) == 0)
        return;

    // Groups and uses of templates count too, though they may leave no element of their own.
    if (++_elements > kMostElements)
        element.fail("makes more than " + std::to_string(kMostElements) +
                     " elements with the loops and templates around it");
    Element head = headOf(element, context.scope);
    // The built-in tags are tested first, so a template with such a name can only be reached
    // through <apply>.
    if (element.tag == "group") {
        head.allowOnly({});
        expandChildren(element, context, out);
    } else if (element.tag == "content") {
        if (!context.call)
            element.fail("belongs in a template");
        // What stands inside the call is expanded where the call stands, so it sees the variables
        // there and not the template's. A <content> in it belongs to the template around the call.
        expandChildren(*context.call, *context.caller, out);
    } else if (element.tag == "lettering") {
        expandLettering(element, head, context, out);
    } else if (element.tag == "curve") {
        expandCurve(element, head, context, out);
    } else if (element.tag == "font") {
        expandFont(element, std::move(head), context, out);
    } else if (element.tag == "apply" || _templates.contains(element.tag)) {
        const std::string name = element.tag == "apply" ? head.text("template") : element.tag;
        applyTemplate(name, element, std::move(head), context, out);
    } else {
        expandChildren(element, context, head.children);
        out.push_back(std::move(head));
    }
}

void Expander::applyTemplate(const std::string& name, const Element& call, Element head, const Context& context,
                             Output& out)
{
    if (!_templates.contains(name))
        call.fail("template: there is no \"" + name + "\"");
    if (context.depth == kMaxTemplateDepth)
        call.fail("templates use each other without end");
    const Element& body = _templates.at(name);

    // The scope lies over the caller's, so a body can also read variables that were not passed to
    // it. `uid` differs for each use, which lets a body form ids that do not clash.
    Scope scope(&context.scope);
    scope.set("uid", std::to_string(++_uses));
    Element wrapper{.tag = "g", .where = call.where};
    for (auto& [key, value] : head.attributes) {
        // What the template declares comes first, even a `transform`. Otherwise `transform` and
        // `opacity` go to a <g> around the result.
        if (body.find(key))
            scope.set(key, std::move(value));
        else if (key == "transform" || key == "opacity")
            wrapper.attributes.emplace_back(key, std::move(value));
        else if (key != "template")
            call.fail(key + ": unknown attribute");
    }
    for (const auto& [key, fallback] : body.attributes) {
        // Only values were moved out of `head`. Its keys are intact and still tell what the call
        // gave.
        if (head.find(key))
            continue;
        if (fallback == "?")
            call.fail(key + ": is missing");
        // Defaults follow the given values and can build on them: with w="10" h="{w * 2}", a call
        // with w="4" gets h = 8.
        scope.set(key, substituted(body, key, scope));
    }

    const bool isWrapped = !wrapper.attributes.empty();
    // The new context points to `call` and `context`, which both stay alive while the body is
    // expanded.
    expandChildren(body, {scope, &call, &context, context.depth + 1}, isWrapped ? wrapper.children : out);
    if (isWrapped)
        out.push_back(std::move(wrapper));
}

void Expander::expandLettering(const Element& element, const Element& head, const Context& context, Output& out)
{
    head.allowOnly({"text", "size", "spacing", "anchor"});
    const std::u32string text = decodeUtf8(head.text("text"));
    if (text.size() > kLongestLettering)
        element.fail("text: has " + std::to_string(text.size()) + " letters; at most " +
                     std::to_string(kLongestLettering));
    const double size = head.number("size");
    const double spacing = head.number("spacing", 0);
    // The first outline only yields the width, which the second needs: a width of 80 and the
    // default anchor of 0.5 give -40. The element itself leaves no output; its children draw
    // `letters`.
    const double width = blaming(element, "text", [&] { return _typeface.outline(text, size, spacing).advance; });

    Scope scope(&context.scope);
    scope.set("letters", _typeface.outline(text, size, spacing, -width * head.number("anchor", 0.5)).path);
    scope.set("width", formatNumber(width));
    expandChildren(element, context.with(scope), out);
}

void Expander::expandCurve(const Element& element, const Element& head, const Context& context, Output& out)
{
    head.allowOnly({"through", "closed"});
    const std::vector<Point> points = readPoints(head, "through");
    // `curveThrough` reads the first point without a check, so an empty list must not get there.
    if (points.size() < 2)
        element.fail("through: needs two points or more");

    Scope scope(&context.scope);
    scope.set("curve", curveThrough(points, head.number("closed", 0) != 0));
    expandChildren(element, context.with(scope), out);
}

/// Gives the font one <glyph> for each of its characters, each drawn by the font's own children.
void Expander::expandFont(const Element& element, Element head, const Context& context, Output& out)
{
    const double size = head.number("size");
    for (const char32_t letter : decodeUtf8(head.text("characters"))) {
        // Each character is outlined on its own, as a view of length one.
        const auto outline = blaming(element, "characters", [&] { return _typeface.outline({&letter, 1}, size); });
        // The code is the decimal number of the character, 65 for "A".
        Element glyph{.tag = "glyph",
                      .attributes = {{"code", std::to_string(letter)}, {"advance", formatNumber(outline.advance)}},
                      .where = element.where};
        Scope scope(&context.scope);
        scope.set("letters", outline.path);
        expandChildren(element, context.with(scope), glyph.children);
        head.children.push_back(std::move(glyph));
    }
    out.push_back(std::move(head));
}

} // namespace assetc
