/*
 * Parses an animation file front to back in a single pass, one small reader per record. The code
 * looks for no table markers, so each reader must consume its record's exact bytes, unused fields
 * included, or what follows is read from the wrong place. Indices between tables are checked at
 * the end, once all the tables exist. Data comes back even for a bad file, so the caller must
 * check the stream before using it.
 */
#include "vornCore/component/editorData/AnimationFile.h"

#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {

namespace {

using Data = AnimationData;

constexpr int kShort = 2;
constexpr int kInt = 4;
constexpr int kExtraRecordBytes = 5;
constexpr float kPercent = 100;

engine::Rect readRect(InputStream& in)
{
    const float x = in.ReadJInt16();
    const float y = in.ReadJInt16();
    const float width = in.ReadJInt16();
    return {x, y, width, float(in.ReadJInt16())};
}

Data::Image readImage(InputStream& in)
{
    const auto& config = GlobleConfig::getInstance();
    Data::Image image{in.ReadStringUTF8()};
    image.path = config.getAnimationImagePath(image.name);
    // The main name is resolved as it stands, while an alternate one gets ".png" first.
    for (int left = in.ReadInt8(); left > 0; --left)
        image.alternatePaths.push_back(config.getAnimationImagePath(in.ReadStringUTF8() + ".png"));
    return image;
}

Data::Module readModule(InputStream& in)
{
    // Elements of a braced list are evaluated left to right, so the image byte is read before the
    // rectangle. The other braced records here depend on the same order.
    return {in.ReadUInt8(), readRect(in)};
}

void skipLegacyTables(InputStream& in)
{
    // A count of 3 skips 3 bytes and 4 shorts, 11 bytes in all. A count of 0 still skips one
    // short, a negative count none.
    if (const int count = in.ReadJInt16(); count >= 0)
        in.Skip(count + (count + 1) * kShort);
    in.Skip(in.readCountOrNone() * kInt);
}

// The table is stored by column: the two box bytes of every frame, then all module counts, then
// all starts. The loops therefore cannot be merged into one.
std::vector<Data::Frame> readFrames(InputStream& in)
{
    auto frames = in.readList(in.ReadJUInt16(), [](InputStream& s) {
        return Data::Frame{s.ReadUInt8(), s.ReadUInt8()};
    });
    for (auto& frame : frames)
        frame.moduleCount = in.ReadUInt8();
    for (auto& frame : frames)
        frame.firstModule = in.ReadJUInt16();
    in.Skip(kShort); // the start that closes the table
    return frames;
}

Data::FrameModule readFrameModule(InputStream& in)
{
    // The file's y grows downwards, so a stored 12 becomes -12.
    Data::FrameModule placed{in.ReadInt8(), in.ReadJUInt16(), in.ReadJInt16(), -in.ReadJInt16()};
    in.Skip(2 * kShort);
    placed.tint = in.ReadJInt16();
    in.Skip(kShort);
    return placed;
}

std::vector<Data::Action> readActions(InputStream& in)
{
    const int count = in.ReadJInt16();
    // A negative count ends the table at once, without the closing start that follows even a count
    // of 0.
    if (count < 0)
        return {};

    in.Skip(count);
    auto actions = in.readList(count, [](InputStream& s) { return Data::Action{s.ReadUInt8()}; });
    for (auto& action : actions)
        action.firstStep = in.ReadJInt16();
    in.Skip(kShort); // the start that closes the table
    return actions;
}

Data::Step readStep(InputStream& in)
{
    Data::Step step{};
    for (int16_t& value : step.baseValues)
        value = in.ReadJInt16();
    step.duration = in.ReadUInt8();
    step.frame = in.ReadJInt16();
    step.sound = in.ReadJInt16();
    in.Skip(2 * kShort);

    for (int left = in.readCountOrNone(); left > 0; --left) {
        // The id needs a statement of its own: an assignment evaluates its right side first, so a
        // combined line would take the value for the id. A repeated id keeps its last value.
        const int id = in.ReadJInt16();
        step.customValues[id] = in.ReadJInt16();
    }
    for (int left = in.readCountOrNone(); left > 0; --left) {
        const int id = in.ReadJInt16();
        step.zones[id] = readRect(in);
    }
    return step;
}

Data::Tint readTint(InputStream& in)
{
    return {in.ReadJInt16(),
            {float(in.ReadJInt32()) / kPercent, float(in.ReadJInt32()) / kPercent},
            engine::Color4B::fromARGB(in.ReadJUInt32())};
}

bool indicesAreValid(const Data& data)
{
    using std::ranges::all_of;
    // A run may end exactly where the list does: first 3 with count 2 fits a list of 5, first 4
    // does not.
    const auto holdsRun = [](const auto& list, int first, int count) {
        return first >= 0 && first + count <= std::ssize(list);
    };
    const auto isValid = [&](const Data::FrameModule& placed) {
        return elementAt(data.modules, placed.module) &&
               (placed.tint == Data::kNoTint || elementAt(data.tints, placed.tint));
    };
    return all_of(data.modules, [&](auto& module) { return module.image < data.images.size(); }) &&
           all_of(data.frames, [&](auto& f) { return holdsRun(data.frameModules, f.firstModule, f.moduleCount); }) &&
           all_of(data.frameModules, isValid) &&
           all_of(data.actions, [&](auto& a) { return holdsRun(data.steps, a.firstStep, a.stepCount); }) &&
           all_of(data.steps, [&](auto& step) { return holdsRun(data.frames, step.frame, 1); });
}

} // namespace

engine::Rect readCornerBox(InputStream& stream)
{
    // readRect leaves the second corner in the size, hence the subtraction: 10, 20, 40, 60 becomes
    // origin 10, 20 and size 30 by 40.
    engine::Rect box = readRect(stream);
    box.size = engine::Size(box.size.toVec2() - box.origin);
    return box;
}

AnimationData readAnimationFile(InputStream& in)
{
    Data data;
    in.Skip(1); // the header byte
    data.images = in.readList(in.ReadUInt8(), readImage);
    data.modules = in.readList(in.ReadJUInt16(), readModule);
    skipLegacyTables(in);
    data.frames = readFrames(in);
    data.frameModules = in.readList(in.ReadJUInt16(), readFrameModule);
    data.actions = readActions(in);
    data.steps = in.readList(in.readCountOrNone(), readStep);

    // Both counts come before either list, so they are read ahead of the boxes.
    const int collisionBoxCount = in.readCountOrNone();
    const int attackBoxCount = in.readCountOrNone();
    data.collisionBoxes = in.readList(collisionBoxCount, readCornerBox);
    data.attackBoxes = in.readList(attackBoxCount, readCornerBox);
    in.Skip(in.readCountOrNone() * kExtraRecordBytes);
    data.tints = in.readList(in.readCountOrNone(), readTint);

    if (!indicesAreValid(data))
        in.fail();
    return data;
}

} // namespace cc
