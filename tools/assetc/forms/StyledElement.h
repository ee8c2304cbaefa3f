#pragma once

#include "tools/assetc/core/Json.h"

#include <map>
#include <set>

namespace assetc {

using Styles = std::map<std::string, Json>;

/// An element of a form's source, with the styles that it names showing through wherever it is silent.
class StyledElement {
public:
    /// `sources` are the places that describe the element, the weakest first.
    StyledElement(const std::vector<Json>& sources, const Styles& styles);

    std::optional<Json> find(std::string_view field);
    /// Those of its styles first; elements of one name are merged.
    std::vector<std::pair<std::string, StyledElement>> children();

    /// Fails on a field that `find` was never asked for.
    void rejectUnknownFields(std::string_view typeName) const;
    [[noreturn]] void fail(std::string_view reason) const { _layers.back().fail(reason); }

private:
    void addLayer(const Json& layer, size_t depth);

    const Styles* _styles;
    std::vector<Json> _layers;
    std::set<std::string, std::less<>> _knownFields{"style", "elements"};
};

} // namespace assetc
