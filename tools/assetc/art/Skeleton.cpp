/*
 * Checks an expanded skeleton and turns it into a JSON skeleton, an atlas and a file of extras.
 * The constructor walks the tree once, collecting the bones with parents before children, the
 * animations, and one extras action for each animation. `skeleton()` then writes the JSON and, as
 * it goes, notes each picture that a slot or a key shows. The atlas is made from those notes, so
 * the JSON must be written first. The values of bones at rest and those of keys share one path
 * through `writeValue`, which treats both alike.
 */
#include "tools/assetc/art/Skeleton.h"

#include "tools/assetc/animation/RigExtras.h"
#include "tools/assetc/art/Channel.h"
#include "tools/assetc/art/JsonText.h"
#include "tools/assetc/core/Step.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

// As a bone's picture at rest, this gives a slot that starts out empty; as a key's value, it is
// written as null.
constexpr std::string_view kNoPicture = "none";

bool isAnyOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::count(words, word) != 0;
}

// An area's y points down and the box's points up, so the box starts at the area's lower edge,
// negated. The box "-10 -50 20 60" spans y from -50 to 10 downwards and becomes x -10, y -10,
// width 20, height 60.
Box boxOf(const Element& element, Box fallback)
{
    if (!element.find("box"))
        return fallback;
    const auto [x, y, width, height] = Area::read(element, "box");
    return {int(std::lround(x)), int(std::lround(-y - height)), int(std::lround(width)), int(std::lround(height))};
}

class SkeletonWriter {
public:
    SkeletonWriter(const Element& skeleton, const Page& page) : _page(page)
    {
        skeleton.allowOnly({"name", "box"});
        // Whatever is not an animation goes to `addBone`, which fails every tag but "bone".
        // Animations are kept for later because their keys may name any bone of the tree.
        for (const Element& child : skeleton.children) {
            if (child.tag == "animation")
                _animations.push_back(&child);
            else
                addBone(child, "");
        }
        if (_bones.empty())
            skeleton.fail("has no bones");
        for (const Element* animation : _animations) {
            const std::string& name = animation->text("name");
            if (std::ranges::count(_extras.actions, name, &RigExtras::Action::animation))
                animation->fail("name: \"" + name + "\" is taken");
            // An animation without a box takes the skeleton's, and a default one when that has
            // none either.
            _extras.actions.push_back({name, boxOf(*animation, boxOf(skeleton, {})), {}});
        }
    }

    std::string skeleton()
    {
        _out.StartObject();
        _out.key("bones").StartArray();
        for (const Bone& bone : _bones)
            writeBone(bone);
        _out.EndArray();
        _out.key("slots").StartArray();
        for (const Bone& bone : slotsBackToFront())
            writeSlot(*bone.element);
        _out.EndArray();
        _out.key("animations").StartObject();
        for (const Element* animation : _animations)
            writeAnimation(*animation);
        _out.EndObject();
        _out.EndObject();
        return _out.finished();
    }

    const RigExtras& extras() const { return _extras; }
    // Empty until `skeleton()` has run, since only the writing of slots and keys fills it.
    const std::set<std::string>& shown() const { return _shown; }

private:
    // The pointer leads into the caller's tree, which must outlive the writer. An empty `parent`
    // marks a bone at the top.
    struct Bone {
        const Element* element;
        std::string name;
        std::string parent;
    };

    // One attribute of a <keys> element, as it applies to one bone. The source is kept both to
    // read the values and to fail with.
    struct Track {
        const Element* source;
        const Channel* channel;
    };
    using TracksByBone = std::map<std::string, std::vector<Track>>;

    // Adds the bone before it descends, so that every parent stands before its children in the
    // file. Names must be unique in the whole skeleton, not just among siblings, because keys and
    // slots refer to bones by name alone.
    void addBone(const Element& bone, const std::string& parent)
    {
        if (bone.tag != "bone")
            bone.fail("is neither a bone, an animation nor a template");
        const std::string& name = bone.text("name");
        if (std::ranges::count(_bones, name, &Bone::name))
            bone.fail("name: \"" + name + "\" is taken");
        _bones.push_back({&bone, name, parent});
        for (const Element& child : bone.children)
            addBone(child, name);
    }

    // Sorts a copy, since `_bones` must keep its parents first. The sort is stable: bones a, b and
    // c with z 0, -1 and 0 come out as b, a, c, so among equals the later one is in front.
    std::vector<Bone> slotsBackToFront() const
    {
        std::vector<Bone> slots = _bones;
        std::erase_if(slots, [](const Bone& bone) { return !bone.element->find("picture"); });
        std::ranges::stable_sort(slots, {}, [](const Bone& bone) { return bone.element->number("z", 0); });
        return slots;
    }

    void writeBone(const Bone& bone)
    {
        const Element& source = *bone.element;
        source.allowOnly(
            {"name", "x", "y", "rotation", "scale", "scaleX", "scaleY", "picture", "alpha", "color", "blend", "z"});
        _out.StartObject();
        _out.key("name").text(bone.name);
        if (!bone.parent.empty())
            _out.key("parent").text(bone.parent);
        // These pass through their channels as keys do, so a mirrored channel has the same sign at
        // rest as in an animation.
        for (const char* key : {"x", "y", "rotation"}) {
            _out.key(key);
            writeValue({&source, &Channel::named(source, key)}, source.text(key, "0"));
        }
        // `scale` multiplies both axes: scale 2 with scaleX 0.5 gives 1 across and 2 down.
        for (const char* key : {"scaleX", "scaleY"})
            _out.key(key).Double(source.number(key, 1) * source.number("scale", 1));
        _out.EndObject();
    }

    // The slot takes its bone's name, so keys find both by the same word.
    void writeSlot(const Element& bone)
    {
        const std::string blend = bone.text("blend", "normal");
        if (!isAnyOf(blend, {"normal", "additive"}))
            bone.fail("blend: must be normal or additive");
        // Two hex digits and the terminator. An alpha of 0.5 gives 127.5, which rounds to 128 and
        // prints as "80". `shareOf` keeps the number from 0 to 255, so it fits the byte and the
        // buffer.
        char alpha[3];
        std::snprintf(alpha, sizeof alpha, "%02x",
                      std::uint8_t(std::lround(shareOf(bone, bone.text("alpha", "1")) * 255)));

        _out.StartObject();
        _out.key("name").text(bone.text("name")).key("bone").text(bone.text("name")).key("blend").text(blend);
        _out.key("color").text(bone.toColour(bone.text("color", "#ffffff")) + alpha);
        // An empty slot is still written, so that an animation's keys can put a picture into it.
        if (bone.text("picture") != kNoPicture)
            _out.key("attachment").text(show(bone, bone.text("picture")));
        _out.EndObject();
    }

    void writeAnimation(const Element& animation)
    {
        animation.allowOnly({"name", "duration", "box"});
        const double duration = animation.number("duration");
        _out.key(animation.text("name")).StartObject();
        _out.key("duration").Double(duration);
        // The file groups tracks by what they move, while one <keys> element may mix both kinds,
        // so the same children are read twice, and each pass takes only its owner's channels.
        for (const auto owner : {Channel::Owner::Bone, Channel::Owner::Slot}) {
            _out.key(owner == Channel::Owner::Bone ? "bones" : "slots").StartObject();
            for (const auto& [bone, tracks] : tracksOf(animation, owner)) {
                _out.key(bone).StartObject();
                for (const Track& track : tracks)
                    writeKeys(track, duration);
                _out.EndObject();
            }
            _out.EndObject();
        }
        _out.EndObject();
    }

    // Spreads each <keys> over the bones and channels that it names: one that names two bones and
    // keys two channels of this owner gives four tracks. The map puts all tracks of a bone
    // together, even from separate elements, as the file needs one object for each bone.
    TracksByBone tracksOf(const Element& animation, Channel::Owner owner) const
    {
        TracksByBone tracks;
        for (const Element& keys : animation.children) {
            if (keys.tag != "keys")
                keys.fail("is neither <keys> nor a template");
            for (const auto& [attribute, value] : keys.attributes) {
                // These attributes are no channels, so they must not reach the lookup below.
                if (isAnyOf(attribute, {"of", "ease", "delay", "stretch"}))
                    continue;
                if (const Channel& channel = Channel::named(keys, attribute); channel.owner == owner) {
                    for (const std::string& bone : split(keys.text("of")))
                        addTrack(tracks[bone], bone, {&keys, &channel});
                }
            }
        }
        return tracks;
    }

    // The bone must exist, and a slot channel also needs a bone with a picture, as no other bone
    // has a slot.
    void addTrack(std::vector<Track>& tracks, const std::string& name, const Track& track) const
    {
        const auto bone = std::ranges::find(_bones, name, &Bone::name);
        if (bone == _bones.end())
            track.source->fail("of: there is no bone \"" + name + "\"");
        if (track.channel->owner == Channel::Owner::Slot && !bone->element->find("picture"))
            track.source->fail("of: bone \"" + name + "\" has no picture");
        // Compares channels by address, so it relies on `Channel::named` giving the same object
        // for the same attribute. The tracks are those of one animation; another may key the same
        // channel again.
        if (std::ranges::count(tracks, track.channel, &Track::channel))
            track.source->fail(std::string(track.channel->attribute) + ": is keyed twice for \"" + name + "\"");
        tracks.push_back(track);
    }

    void writeKeys(const Track& track, double duration)
    {
        // Lets through a last key that rounding pushed slightly past the end: with a duration of
        // 1, a time of 1.0005 passes and 1.002 fails.
        constexpr double kRoundingSlack = 1e-3;
        _out.key(track.channel->member).StartArray();
        double earliest = 0;
        for (const Key& key : readKeys(*track.source, track.channel->attribute)) {
            // `earliest` starts at 0, which also rules out negative times. Two keys at the same
            // time pass.
            if (key.time < earliest || key.time > duration + kRoundingSlack)
                track.source->fail(std::string(track.channel->attribute) + ": times must rise from 0 to the duration");
            earliest = key.time;
            _out.StartArray();
            _out.Double(key.time);
            writeValue(track, key.value);
            // A linear curve is left out, and a key of a picture never carries one.
            if (key.curve != "linear" && track.channel->value != Channel::Value::Picture)
                _out.text(key.curve);
            _out.EndArray();
        }
        _out.EndArray();
    }

    // Writes exactly one JSON value, in the form that the channel's kind asks for. Callers have
    // already written the key or opened the array that it belongs to.
    void writeValue(const Track& track, const std::string& value)
    {
        const Channel::Value kind = track.channel->value;
        if (kind == Channel::Value::Colour) {
            _out.text(track.source->toColour(value));
        } else if (kind == Channel::Value::Share) {
            _out.Double(shareOf(*track.source, value));
        } else if (kind != Channel::Value::Picture) {
            const double number = track.source->toNumber(track.channel->attribute, value);
            // Subtracting from 0 rather than negating keeps a 0 from turning into -0.
            _out.Double(kind == Channel::Value::Mirrored ? 0 - number : number);
        } else if (value == kNoPicture) {
            _out.Null();
        } else {
            _out.text(show(*track.source, value));
        }
    }

    /// An alpha, at rest or in a key.
    static double shareOf(const Element& source, const std::string& value)
    {
        const double share = source.toNumber("alpha", value);
        // Put as a negated range so that a NaN, which fails every comparison, is refused too.
        if (!(share >= 0 && share <= 1))
            source.fail("alpha: must be from 0 to 1, not " + value);
        return share;
    }

    // Every picture that reaches the JSON must pass through here, since this is what puts it into
    // the atlas and into the result of `compileSkeleton`.
    const std::string& show(const Element& source, const std::string& picture)
    {
        if (!_page.pictures.contains(picture))
            source.fail("picture: this pack has no \"" + picture + "\"");
        // `insert` points to the entry whether or not it is new, and later insertions into a set
        // do not move it.
        return *_shown.insert(picture).first;
    }

    const Page& _page;
    std::vector<Bone> _bones;
    std::vector<const Element*> _animations;
    RigExtras _extras;
    std::set<std::string> _shown;
    JsonText _out;
};

} // namespace

std::set<std::string> compileSkeleton(Step& step, const Element& skeleton, const Page& page)
{
    SkeletonWriter writer(skeleton, page);
    const std::string& name = skeleton.text("name");
    // Must come before the atlas, which reads the pictures that this call collects.
    step.write("EFFECT/" + name + ".json", writer.skeleton());
    step.write("EFFECT/" + name + ".atlas", writeAtlas(page, writer.shown()));
    step.write("ANIMATION/" + name + ".sp", writer.extras().bytes());
    return writer.shown();
}

} // namespace assetc
