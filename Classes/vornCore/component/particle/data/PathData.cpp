/*
 * Parses the editor's text form of a motion path into points. The numbers and flags go through
 * forEachPathPointField, which the binary reader uses too, so a change to that order affects both
 * forms.
 */
#include "vornCore/component/particle/data/PathData.h"

#include "vornCore/component/base/Tools.h"

namespace cc {
namespace {

// The 47 values that forEachPathPointField visits, and the text of the events.
constexpr size_t kFieldsPerPoint = 48;
constexpr size_t kTokensPerEvent = 5;

template <class Field>
void parseField(Field& field, const std::string& text)
{
    if constexpr (std::is_same_v<Field, float>)
        field = Tools::toFloat(text);
    else if constexpr (std::is_same_v<Field, bool>)
        field = Tools::toInt(text) == 1;
    else
        field = Field(Tools::toInt(text));
}

std::vector<EventData> parseEvents(const std::string& text)
{
    const auto tokens = Tools::split(text, "#");
    std::vector<EventData> events;
    // An incomplete event drops the whole list: 7 tokens give no events, not one.
    if (tokens.size() % kTokensPerEvent != 0)
        return events;
    for (auto token = tokens.begin(); token != tokens.end(); token += kTokensPerEvent)
        events.push_back({.type = float(Tools::toInt(token[0])),
                          .groupName = token[1],
                          .value = Tools::toInt(token[2]),
                          .amount = Tools::toFloat(token[3]),
                          .soundName = token[4]});
    return events;
}

} // namespace

void PathData::parseStringToPathPointData(const std::string& text)
{
    points.clear();
    for (const std::string& pointText : Tools::split(text, "|")) {
        const auto fields = Tools::split(pointText, "&");
        // The walk below advances next without a bounds check and relies on this count. It uses up
        // 47 fields, which leaves next at the events.
        if (fields.size() != kFieldsPerPoint)
            continue;
        PathPointData& point = points.emplace_back();
        auto next = fields.begin();
        forEachPathPointField(point, [&](auto& field) { parseField(field, *next++); });
        point.events = parseEvents(*next);
    }
}

} // namespace cc
