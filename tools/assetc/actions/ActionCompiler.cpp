/*
 * Compiles the JSON sources of actions into "gameaction.bin". All actions get their ids first, so
 * that a node can name an action that is defined later, or in another file. Each "run" tree is
 * then read from the root down: the parameter list of a node's type decides how the leading parts
 * become stored values, and the parts left over become child nodes. `actionIds` places the actions
 * again for callers that need only the ids, and these agree with the written file as long as both
 * see the same files in the same order.
 */
#include "tools/assetc/actions/ActionTypes.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

/// The game's code names ids up to 269.
constexpr int kLeastActionCount = 270;
/// A path's slot is unused when either coordinate is -1.
constexpr int kNoCoordinate = -100;

struct NamedAction {
    std::string name;
    Json source;
};

/// Every action of the sources by id: those that ask for one have it, and the others fill the gaps in order.
std::map<int, NamedAction> placeActions(Step& step, const std::vector<std::string>& files)
{
    std::map<int, NamedAction> placed;
    std::vector<NamedAction> unplaced;
    std::map<std::string, std::string> fileOfName;
    for (const std::string& file : files) {
        for (const auto& [name, source] : step.json(file).members()) {
            // The map spans all the files, so a name must be unique across them and not just
            // within its own.
            if (!fileOfName.emplace(name, file).second)
                source.fail("is already defined in " + fileOfName[name]);
            // The greatest id that can be asked for is 32766, which makes a table of 32767 rows.
            if (!source.has("id"))
                unplaced.push_back({name, source});
            else if (const int id = source["id"].integer(0, INT16_MAX - 1); placed.contains(id))
                source["id"].fail("is already taken by \"" + placed.at(id).name + "\"");
            else
                placed.emplace(id, NamedAction{name, source});
        }
    }
    // `emplace` fails while an id is taken, and `id` moves on only then. With 0 and 2 asked for,
    // the first unplaced action gets 1; the second fails at 1 and 2 and gets 3. Adding or removing
    // an action without an id can therefore renumber the ones after it.
    for (int id = 0; const NamedAction& action : unplaced)
        while (!placed.emplace(id, action).second)
            ++id;
    return placed;
}

NameTable namesOf(const std::map<int, NamedAction>& placed)
{
    NameTable names("is not an action of a file in actions/");
    for (const auto& [id, action] : placed)
        names.add(action.name, id);
    return names;
}

// Rounds instead of cutting off, because a product can fall just short: 0.29 * 100 is slightly
// below 29 and would become 28.
int hundredths(const Json& number)
{
    return int(std::lround(number.number() * 100));
}

std::vector<int> readPoint(const Json& point)
{
    const std::vector<Json> xy = point.items(2);
    return {hundredths(xy[0]), hundredths(xy[1])};
}

// The array starts out uninitialised, so it relies on `items(Count)` to give a value for each
// place.
template <size_t Count>
std::array<int, Count> readIntegers(const Json& list, int min = INT32_MIN, int max = INT32_MAX)
{
    std::array<int, Count> values;
    std::ranges::transform(list.items(Count), values.begin(), [&](const Json& item) { return item.integer(min, max); });
    return values;
}

/// [x, y, z], or z alone: the usual turn in the plane of the screen.
std::array<int, 3> readAngles(const Json& angles)
{
    // Angles stay whole numbers, unlike decimals and points: 90 becomes {0, 0, 90}, not 9000.
    return angles.isNumber() ? std::array{0, 0, angles.integer()} : readIntegers<3>(angles);
}

void addPath(std::vector<ActionFile::Value>& values, const Json& path)
{
    // Taken before any point is added, as `values` may already hold the parameters that come
    // before the path.
    const size_t end = values.size() + ActionType::kPathSlots;
    for (const Json& item : path.items()) {
        const std::vector<int> point = readPoint(item);
        // The test sees the rounded hundredths, so -1.004 is refused as well: it would be stored
        // as -100 and read as an unused slot.
        if (std::ranges::count(point, kNoCoordinate) > 0)
            item.fail("a coordinate of -1 would drop the point");
        values.emplace_back(point);
    }
    if (path.items().empty() || values.size() > end)
        path.fail("must have 1 to " + std::to_string(ActionType::kPathSlots) + " points");
    // Three points are followed by seven unused ones, so the path fills its ten slots and the
    // parameters after it keep their positions.
    values.resize(end, std::vector{kNoCoordinate, kNoCoordinate});
}

/// What the parameters of actions refer to.
struct References {
    // Built once for a compile and shared by all nodes; `step` is kept for the files that
    // parameters name.
    NameTable actions;
    NameTable forms;
    NameTable particleGroups;
    Step& step;
};

void addParameter(std::vector<ActionFile::Value>& values, ActionType::Parameter parameter, const Json& source,
                  const References& references)
{
    // Each case must add as many values as `ActionType::stored` gives slots, and of the kind that
    // `kindOf` names, because the writer pairs values with slots by position. A new parameter
    // needs a case in both places.
    switch (parameter) {
    case ActionType::Whole:
        return values.push_back(std::vector{source.integer()});
    case ActionType::Decimal:
        return values.push_back(std::vector{hundredths(source)});
    case ActionType::Point:
        return values.push_back(readPoint(source));
    case ActionType::Angles: {
        const auto [x, y, z] = readAngles(source);
        return values.push_back(std::vector{x, y, z});
    }
    case ActionType::Text:
        return values.push_back(source.string());
    case ActionType::ActionName:
        return values.push_back(std::vector{references.actions.idOf(source)});
    case ActionType::FormName:
        // The id is dropped: the lookup only checks the name, and the file stores the name itself.
        // Particle groups work the same way, while an action's name is replaced by its id.
        references.forms.idOf(source);
        return values.push_back(source.string());
    case ActionType::File:
        // An empty name stands for no file, so there is nothing for the step to need.
        if (!source.string().empty())
            references.step.need(source.string(), source);
        return values.push_back(source.string());
    case ActionType::Path:
        return addPath(values, source);
    case ActionType::ParticleGroup:
        references.particleGroups.idOf(source);
        return values.push_back(source.string());
    }
}

// A type's id is its position in `actionTypes()`, so the names must be listed in that order.
int readTypeId(const Json& name)
{
    std::vector<std::string_view> names;
    for (const ActionType& type : actionTypes())
        names.push_back(type.name);
    return name.choice(names);
}

void checkLength(const Json& source, const ActionType& type, std::ptrdiff_t childCount)
{
    // One test covers parameters and children, since too few parameters make the count negative.
    // ["moveTo", 1] has one part after the name and wants two parameters, which gives -1 and fits
    // no type.
    const bool fits = type.children == ActionType::Several ? childCount >= 1
                                                           : childCount == (type.children == ActionType::One ? 1 : 0);
    // Indexed by `ActionType::Children`, so the texts must follow the order None, One, Several.
    constexpr const char* kChildren[] = {"", " and one action", " and one or more actions"};
    if (!fits)
        source.fail(std::string(type.name) + " takes " + std::to_string(type.parameters.size()) + " parameter(s)" +
                    kChildren[type.children]);
}

/// [type, parameters..., children...], or just the type when there is nothing more.
ActionFile::Node readNode(const Json& source, const References& references)
{
    const std::vector<Json> parts = source.isString() ? std::vector{source} : source.items();
    if (parts.empty())
        source.fail("must start with the name of a type");
    ActionFile::Node node{readTypeId(parts.front())};
    const ActionType& type = actionTypes()[node.type];
    auto part = parts.begin() + 1;
    // Must come before the parameters are read, because that loop advances `part` without looking
    // for the end. For ["repeat", 3, ["hide"]] two parts remain, and less one parameter that
    // leaves one child, as "repeat" wants.
    checkLength(source, type, parts.end() - part - std::ssize(type.parameters));
    for (const ActionType::Parameter parameter : type.parameters)
        addParameter(node.values, parameter, *part++, references);
    for (; part != parts.end(); ++part)
        node.children.push_back(readNode(*part, references));
    return node;
}

ActionFile::InitialState readInitialState(const Json& source)
{
    ActionFile::InitialState state;
    // The offset is kept in whole numbers, while the scale below goes through hundredths and so
    // becomes a percentage: 1.5 gives {150, 150}.
    if (const auto offset = source.find("offset"))
        state.offset = readIntegers<2>(*offset);
    if (const auto scale = source.find("scale")) {
        const std::vector<int> xy = scale->isNumber() ? std::vector(2, hundredths(*scale)) : readPoint(*scale);
        state.scalePercent = {xy[0], xy[1]};
    }
    if (const auto rotation = source.find("rotation"))
        state.rotation = readAngles(*rotation);
    const auto [r, g, b] = source.has("color") ? readIntegers<3>(source["color"], 0, 255) : std::array{255, 255, 255};
    const std::uint32_t opacity = source.has("opacity") ? source["opacity"].integer(0, 255) : 255;
    // The ranges checked above keep each part within its own byte: opacity 128 with color [255, 0,
    // 16] gives 0x80ff0010.
    state.argb = opacity << 24 | r << 16 | g << 8 | b;
    return state;
}

} // namespace

NameTable actionIds(Step& step)
{
    const std::vector<std::string> files = step.list("actions/*.json");
    // Only names and ids are read here, so the other keys of an action, such as "run", go unread
    // on purpose.
    for (const std::string& file : files)
        step.json(file).ignoreUnknownKeys();
    return namesOf(placeActions(step, files));
}

void compileActions(Step& step)
{
    const std::map<int, NamedAction> placed = placeActions(step, step.sources());
    const References references{namesOf(placed), formIds(step), particleGroupIds(step), step};

    ActionFile file;
    for (const ActionType& type : actionTypes())
        file.types.push_back(type.stored());
    // A row's position is its id, so the table reaches to the greatest one: id 300 makes 301 rows.
    // Ids that no action has keep an empty row, with neither a state nor a tree. `rbegin` may not
    // be read on an empty map, hence the test.
    file.actions.resize(std::max(kLeastActionCount, placed.empty() ? 0 : placed.rbegin()->first + 1));
    for (const auto& [id, action] : placed) {
        if (const auto start = action.source.find("start"))
            file.actions[id].initialState = readInitialState(*start);
        if (const auto tree = action.source.find("run"))
            file.actions[id].root = readNode(*tree, references);
    }
    step.write("gameaction.bin", file.bytes());
}

} // namespace assetc
