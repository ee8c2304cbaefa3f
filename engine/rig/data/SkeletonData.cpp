/*
 * Builds a skeleton's shared data from JSON, turning names into indices on the way.
 * `SkeletonReader` takes bones, skins, slots and animations in that order, because later parts
 * look up names that earlier ones define. One map of attachment indices serves all skins, and
 * slots and animations may add to it when they name an atlas region. Any mistake refuses the whole
 * file through `Json`, so `load` never returns partly read data.
 */
#include "engine/rig/data/SkeletonData.h"

#include "engine/render/Texture2D.h"
#include "engine/rig/data/Json.h"
#include "engine/rig/data/KeyedTimelines.h"

namespace engine::rig {

namespace {

constexpr size_t kLeastPolygonPoints = 3;

/// In the order of `Ease`.
constexpr const char* kEaseFamilies[] = {"sine", "quad", "cubic",   "quart", "quint",
                                         "expo", "circ", "elastic", "back",  "bounce"};
// `readCurve` finds an ease by counting, so the table must span exactly the enum's range from
// `SineIn` to `BounceInOut`, three directions to a family.
static_assert(int(Ease::SineIn) + 3 * std::size(kEaseFamilies) == int(Ease::BounceInOut) + 1);

struct BoneChannel {
    const char* name;
    float Placement::*member;
    BoneTimeline::Effect effect;
};

using enum BoneTimeline::Effect;
// `readBoneChannels` looks up every row, so the two "scale" rows turn one list of keys into a
// timeline for each axis. Row order matters: each timeline starts from the rest value, so a
// "scaleX" given beside "scale" is applied later and wins on that axis.
constexpr BoneChannel kBoneChannels[] = {
    {"x", &Placement::x, Add},
    {"y", &Placement::y, Add},
    {"rotation", &Placement::rotation, Add},
    {"scale", &Placement::scaleX, Multiply},
    {"scale", &Placement::scaleY, Multiply},
    {"scaleX", &Placement::scaleX, Multiply},
    {"scaleY", &Placement::scaleY, Multiply},
};

Placement readPlacement(const Json& json)
{
    return {json.number("x", 0), json.number("y", 0), json.number("rotation", 0), json.number("scaleX", 1),
            json.number("scaleY", 1)};
}

template <class List>
int indexOf(const List& list, const std::string& name, const Json& blamed)
{
    const auto* found = findNamed(list, name);
    if (!found)
        blamed.refuse("\"" + name + "\" has not been defined");
    return int(found - list.data());
}

template <class List>
void addUnique(List& list, typename List::value_type element, const Json& blamed)
{
    if (findNamed(list, element.name))
        blamed.refuse("\"" + element.name + "\" is defined twice");
    list.push_back(std::move(element));
}

// Maps the corners into the bone's space once, at load time, so the placement itself need not be
// kept. With y pointing up, the top edge is at the maximum y.
Attachment makePicture(const std::string& name, const AtlasRegion& region, const Affine& onBone)
{
    const Rect& box = region.bounds;
    return {.name = name,
            .page = region.page,
            .textureRect = region.textureRect,
            .topLeft = onBone * Vec2(box.getMinX(), box.getMaxY()),
            .bottomLeft = onBone * Vec2(box.getMinX(), box.getMinY()),
            .topRight = onBone * Vec2(box.getMaxX(), box.getMaxY()),
            .bottomRight = onBone * Vec2(box.getMaxX(), box.getMinY())};
}

Attachment readBoundingBox(const std::string& name, const Json& polygon)
{
    Attachment box{.name = name};
    for (const Json& point : polygon.items())
        box.polygon.push_back(point.point());
    // `isBoundingBox` goes by whether there are points, so an empty polygon would pass for a
    // picture.
    if (box.polygon.size() < kLeastPolygonPoints)
        polygon.refuse("has too few points");
    return box;
}

Curve readCurve(const Json& json)
{
    const std::string name = json.text();
    if (name == "step")
        return std::nullopt;
    if (name == "linear")
        return Ease::Linear;

    // Counts through the names in enum order. "quadOut" comes after the three sine eases and
    // "quadIn", so it is `SineIn` + 4.
    int ease = int(Ease::SineIn);
    for (const std::string family : kEaseFamilies) {
        for (const char* direction : {"In", "Out", "InOut"}) {
            if (name == family + direction)
                return Ease(ease);
            ++ease;
        }
    }
    // `refuse` does not return, so no value is needed here.
    json.refuse("no such curve");
}

/// Also raises the animation's duration to the time of the last key.
template <class ReadValue>
auto readKeys(const Json& json, Animation& animation, ReadValue readValue)
{
    Keys<std::invoke_result_t<ReadValue, const Json&>> keys;
    for (const Json& key : json.items()) {
        const auto fields = key.items();
        if (fields.size() != 2 && fields.size() != 3)
            key.refuse("expected a time, a value and perhaps a curve");
        const float time = fields[0].number();
        // The first key may not lie before 0. Equal times are allowed and make a jump: with values
        // 5 and 9 both keyed at 1 s, a linear approach heads for 5 and the value is 9 from 1 s on.
        if (time < (keys.empty() ? 0 : keys.back().time))
            key.refuse("goes back in time");
        keys.push_back({time, readValue(fields[1]), fields.size() == 3 ? readCurve(fields[2]) : Ease::Linear});
    }
    // `sample` reads the first key without checking that there is one, so an empty list must not
    // get past here.
    if (keys.empty())
        json.refuse("has no keys");
    animation.duration = std::max(animation.duration, keys.back().time);
    return keys;
}

float readNumber(const Json& json)
{
    return json.number();
}

Vec3 readRgb(const Json& json)
{
    const Color4F color = json.color();
    return {color.r, color.g, color.b};
}

class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const Atlas& atlas) : _data(data), _atlas(atlas) {}

    void read(const Json& json)
    {
        for (const Json& bone : json["bones"].items())
            addUnique(_data.bones, readBone(bone), bone);
        // This replaces the default skin as a whole, so it must come before slots and animations,
        // which can add pictures to it.
        if (const auto attachments = json.find("attachments"))
            _data.defaultSkin = readSkin("", *attachments);
        // Skins precede slots so that a slot can name an attachment that only a skin defines.
        for (const auto& [name, skin] : json.members("skins"))
            addUnique(_data.skins, readSkin(name, skin), skin);
        for (const Json& slot : json.items("slots"))
            addUnique(_data.slots, readSlot(slot), slot);
        for (const auto& [name, animation] : json.members("animations"))
            addUnique(_data.animations, readAnimation(name, animation), animation);
    }

private:
    BoneData readBone(const Json& json) const
    {
        const auto parent = json.find("parent");
        // The bone being read is not in the list yet, so a parent must come earlier in the file,
        // and no bone can be its own ancestor.
        return {json["name"].text(), parent ? indexOf(_data.bones, parent->text(), *parent) : kNone,
                readPlacement(json)};
    }

    SlotData readSlot(const Json& json)
    {
        SlotData slot{json["name"].text(), indexOf(_data.bones, json["bone"].text(), json)};
        if (const auto attachment = json.find("attachment"))
            slot.attachment = readAttachmentName(*attachment);
        if (const auto color = json.find("color"))
            slot.color = color->color();
        if (const auto blend = json.find("blend")) {
            slot.additive = blend->text() == "additive";
            if (!slot.additive && blend->text() != "normal")
                blend->refuse("no such blend");
        }
        return slot;
    }

    Skin readSkin(const std::string& name, const Json& json)
    {
        Skin skin{name};
        for (const auto& [attachmentName, attachment] : json.members())
            define(skin, readAttachment(attachmentName, attachment));
        return skin;
    }

    Attachment readAttachment(const std::string& name, const Json& json) const
    {
        if (const auto polygon = json.find("polygon"))
            return readBoundingBox(name, *polygon);

        const auto regionName = json.find("region");
        // Without a "region" member, the attachment's own name serves as the region's name.
        const auto region = _atlas.regions.find(regionName ? regionName->text() : name);
        if (region == _atlas.regions.end())
            json.refuse("its region is not in the atlas");
        return makePicture(name, region->second, Affine::from(readPlacement(json)));
    }

    void define(Skin& skin, Attachment attachment)
    {
        // The size is taken before the insertion, so a new name gets the next free index while a
        // known one keeps its own. If "sword" is 0 and "hat" is 1, a skin with only "hat" has two
        // entries, the first of them empty.
        const int index = _attachmentIndices.try_emplace(attachment.name, _attachmentIndices.size()).first->second;
        // The map only grows, so this never drops entries. Skins finished earlier may stay shorter
        // than the map, which `Skin::find` allows for by checking the size.
        skin.attachments.resize(_attachmentIndices.size());
        skin.attachments[index] = std::move(attachment);
    }

    /// The index of the attachment that `json` names. An atlas region becomes an attachment when it is first named.
    int readAttachmentName(const Json& json)
    {
        // An explicit null names no attachment, which lets a key empty the slot.
        if (json.isNull())
            return kNone;

        const std::string name = json.text();
        const auto known = _attachmentIndices.find(name);
        // Being known is not enough, since the name may come from another skin alone. If the
        // default skin lacks it and a region matches, the region becomes the default picture, with
        // its pivot on the bone's origin. An attachment that the default skin already has is left
        // alone.
        const bool hasDefault = known != _attachmentIndices.end() && _data.defaultSkin.find(known->second);
        if (const auto region = _atlas.regions.find(name); !hasDefault && region != _atlas.regions.end())
            define(_data.defaultSkin, makePicture(name, region->second, {}));
        if (!_attachmentIndices.contains(name))
            json.refuse("no attachment or region is named \"" + name + "\"");
        // The check above guarantees that the name exists, so this lookup inserts nothing.
        return _attachmentIndices[name];
    }

    Animation readAnimation(const std::string& name, const Json& json)
    {
        Animation animation{name};
        for (const auto& [bone, channels] : json.members("bones"))
            readBoneChannels(indexOf(_data.bones, bone, channels), channels, animation);
        for (const auto& [slot, channels] : json.members("slots"))
            readSlotChannels(indexOf(_data.slots, slot, channels), channels, animation);

        // Must follow the channels, which raise the duration to their last key. A "duration" in
        // the file overrides that either way: with the last key at 2 s, 3 leaves an extra second
        // and 1 ends the animation early.
        animation.duration = json.number("duration", animation.duration);
        // Key times are never negative, so a negative duration can only come from the file, and
        // the member blamed here exists.
        if (animation.duration < 0)
            json["duration"].refuse("is negative");
        return animation;
    }

    static void readBoneChannels(int bone, const Json& json, Animation& animation)
    {
        for (const auto& [name, member, effect] : kBoneChannels) {
            if (const auto keys = json.find(name))
                animation.add<BoneTimeline>(bone, member, effect, readKeys(*keys, animation, readNumber));
        }
    }

    void readSlotChannels(int slot, const Json& json, Animation& animation)
    {
        // Reading a name can add a picture to the default skin, so this method, unlike
        // `readBoneChannels`, needs the reader's state.
        const auto readName = [this](const Json& name) { return readAttachmentName(name); };
        if (const auto keys = json.find("alpha"))
            animation.add<AlphaTimeline>(slot, readKeys(*keys, animation, readNumber));
        if (const auto keys = json.find("color"))
            animation.add<ColorTimeline>(slot, readKeys(*keys, animation, readRgb));
        if (const auto keys = json.find("attachment"))
            animation.add<AttachmentTimeline>(slot, readKeys(*keys, animation, readName));
    }

    SkeletonData& _data;
    const Atlas& _atlas;
    std::map<std::string, int> _attachmentIndices;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& path, const Atlas& atlas)
{
    auto data = std::make_shared<SkeletonData>();
    data->path = path;
    // The reader and its map of names last only for this call. Attachments take their own page
    // reference and coordinates from the atlas, so nothing in the data points back to it.
    return Json::readFile(path, [&](const Json& json) { SkeletonReader(*data, atlas).read(json); }) ? data : nullptr;
}

} // namespace engine::rig
