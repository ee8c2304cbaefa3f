/*
 * Reads XML into a tree of plain elements and writes such a tree back. Parsing goes through
 * pugixml, and its strings are copied, so the tree outlives the parsed document. Each element read
 * keeps its file and line, which `fail` puts before the reason when a getter or a check finds a
 * bad attribute.
 */
#include "tools/assetc/markup/Element.h"

#include "tools/assetc/core/SourceError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace assetc {
namespace {

// Ties pugixml's offsets to the text that they count from. It only refers to the arguments of
// `parse`, so it must not outlive that call.
struct Source {
    std::string_view xml;
    const std::string& file;

    // Counts the line breaks before `offset`: after two of them, the line is 3.
    std::string where(std::ptrdiff_t offset) const
    {
        return file + ": line " + std::to_string(1 + std::ranges::count(xml.substr(0, offset), '\n'));
    }

    Element read(pugi::xml_node node) const
    {
        Element element{.tag = node.name(), .where = where(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml lets a repeated attribute through, and `find` would only ever see the first.
            if (element.find(attribute.name()))
                element.fail(std::string(attribute.name()) + ": is given twice");
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) {
            // By default pugixml drops comments and the blanks between elements, so indented
            // sources do not end up here.
            if (child.type() != pugi::node_element)
                element.fail("holds loose text; words are drawn with <lettering>");
            element.children.push_back(read(child));
        }
        return element;
    }
};

void append(pugi::xml_node parent, const Element& element)
{
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()) = value.c_str();
    for (const Element& child : element.children)
        append(node, child);
}

} // namespace

Element Element::parse(std::string_view xml, const std::string& file)
{
    const Source source{xml, file};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw SourceError(source.where(result.offset) + ": " + result.description());
    const pugi::xml_node root = document.document_element();
    // pugixml accepts several elements at the top level, and `read` would leave out all but the
    // first without a word.
    for (pugi::xml_node other = root.next_sibling(); other; other = other.next_sibling()) {
        if (other.type() == pugi::node_element)
            Element{.tag = other.name(), .where = source.where(other.offset_debug())}.fail(
                "stands beside <" + std::string(root.name()) + ">, and a file has one root element");
    }
    return source.read(root);
}

std::string Element::toXml() const
{
    pugi::xml_document document;
    // The document is itself a node, so it serves as the parent of the root element.
    append(document, *this);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The pointer leads into `attributes` and is lost when that list grows.
const std::string* Element::find(std::string_view key) const
{
    const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == key; });
    return found == attributes.end() ? nullptr : &found->second;
}

const std::string& Element::text(std::string_view key) const
{
    if (const std::string* value = find(key))
        return *value;
    fail(std::string(key) + ": is missing");
}

std::string Element::text(std::string_view key, std::string_view fallback) const
{
    return find(key) ? text(key) : std::string(fallback);
}

double Element::number(std::string_view key) const
{
    return toNumber(key, text(key));
}

double Element::number(std::string_view key, double fallback) const
{
    // The fallback is for an absent attribute only; one that is present but malformed still fails.
    return find(key) ? number(key) : fallback;
}

std::vector<double> Element::numbers(std::string_view key) const
{
    std::vector<double> values;
    for (const std::string& word : split(text(key)))
        values.push_back(toNumber(key, word));
    return values;
}

double Element::toNumber(std::string_view key, std::string_view word) const
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // `from_chars` stops at the first character that it cannot use: "12px" gives 12 without an
    // error, and only the test of `end` rejects it.
    if (error != std::errc() || end != word.end())
        fail(std::string(key) + ": \"" + std::string(word) + "\" is not a number");
    return value;
}

std::string Element::toColour(const std::string& word) const
{
    // The search starts after the "#". "#a0b1c2" passes, while "#A0B1C2" and "#abc" fail.
    if (word.size() != 7 || word[0] != '#' || word.find_first_not_of("0123456789abcdef", 1) != word.npos)
        fail("color: \"" + word + "\" must be #rrggbb");
    return word;
}

void Element::allowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : attributes) {
        if (std::ranges::count(keys, key) == 0)
            fail(key + ": unknown attribute");
    }
}

void Element::fail(std::string_view reason) const
{
    throw SourceError((where + ": <" + tag + ">: ").append(reason));
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    // Each round skips separators, then takes what stands before the next one. For the last part
    // `find_first_of` returns npos, and `substr` cuts the oversized length at the end of the text.
    // " 1  2 " gives "1" and "2".
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        parts.emplace_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += parts.back().size();
    }
    return parts;
}

} // namespace assetc
