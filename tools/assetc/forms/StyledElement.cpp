/*
 * Resolves an element against the styles it names by flattening them into one list of layers, the
 * weakest first. Lookups walk that list backwards, and children are built by regrouping the
 * layers' own elements by name. Lookups also record the field asked for, so the check for unknown
 * fields belongs after the last one. The map of styles is kept by pointer and must outlive the
 * element.
 */
#include "tools/assetc/forms/StyledElement.h"

#include <algorithm>

namespace assetc {

StyledElement::StyledElement(const std::vector<Json>& sources, const Styles& styles) : _styles(&styles)
{
    for (const Json& source : sources)
        addLayer(source, 0);
}

void StyledElement::addLayer(const Json& layer, size_t depth)
{
    // A chain without repeats is at most as deep as there are styles: with two, a depth of 3 means
    // that a style came back to itself.
    if (depth > _styles->size())
        layer.fail("is its own style");
    if (const auto named = layer.find("style")) {
        for (const Json& name : named->isArray() ? named->items() : std::vector{*named}) {
            const auto style = _styles->find(name.string());
            if (style == _styles->end())
                name.fail("there is no style \"" + name.string() + "\"");
            addLayer(style->second, depth + 1);
        }
    }
    // Goes in after its styles, so that it outranks them.
    _layers.push_back(layer);
}

std::optional<Json> StyledElement::find(std::string_view field)
{
    _knownFields.emplace(field);
    // The strongest layer with the field decides; a null there hides a weaker layer's value.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
        if (const auto value = layer->find(field))
            return value->isNull() ? std::nullopt : value;
    return std::nullopt;
}

std::vector<std::pair<std::string, StyledElement>> StyledElement::children()
{
    // Keeps the order of first mention, which the sorted map would lose.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Json>> sources;
    for (const Json& layer : _layers) {
        for (const auto& [name, source] : layer.members("elements")) {
            if (!sources.contains(name))
                order.push_back(name);
            sources[name].push_back(source);
        }
    }

    std::vector<std::pair<std::string, StyledElement>> children;
    for (const std::string& name : order)
        children.emplace_back(name, StyledElement(sources[name], *_styles));
    return children;
}

void StyledElement::rejectUnknownFields(std::string_view typeName) const
{
    for (const Json& layer : _layers)
        for (const auto& [field, value] : layer.members())
            if (!_knownFields.contains(field))
                value.fail(std::string("is not a field of the type ").append(typeName));
}

} // namespace assetc
