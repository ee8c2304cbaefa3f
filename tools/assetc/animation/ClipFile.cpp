/*
 * Writes a clip as the bytes of its actor file, and wraps an image file in a small container.
 * Frames, tints and boxes that recur are stored once and referred to by index. The order of the
 * sections is the file's layout, and it also matters to the tables: writing the frames is what
 * collects the boxes and tints, so those two sections must come after it.
 */
#include "tools/assetc/animation/ClipFile.h"

namespace assetc {

namespace {

constexpr int kNoTint = -1;
constexpr std::size_t kPngSignatureBytes = 8;
// The closing IEND chunk has no data: four bytes each for its length, its type and its checksum.
constexpr std::size_t kPngEndChunkBytes = 12;

/// Distinct values, numbered in order of first use.
template <class T>
struct Table {
    int indexOf(const T& value)
    {
        // The size before the insertion is the new value's index, so adding A, B, A gives 0, 1, 0.
        // The list and the map must grow together for this to hold.
        const auto [entry, isNew] = indices.try_emplace(value, int(values.size()));
        if (isNew)
            values.push_back(value);
        return entry->second;
    }

    std::vector<T> values;
    std::map<T, int> indices;
};

/// The length of each run, the start of each, and the end of the last.
template <class Runs, class Length>
std::size_t writeRuns(ByteWriter& out, const Runs& runs, Length lengthOf,
                      ByteWriter& (ByteWriter::*writeStart)(std::int64_t))
{
    // Runs of 2 and 3 items give the lengths 2, 3 and the starts 0, 2, 5, and 5 is returned. A
    // length has one byte, while the caller picks the width of the starts.
    for (const auto& run : runs)
        out.uint8(lengthOf(run));
    std::size_t start = 0;
    for (const auto& run : runs) {
        (out.*writeStart)(start);
        start += lengthOf(run);
    }
    (out.*writeStart)(start);
    return start;
}

class ClipWriter {
public:
    explicit ClipWriter(const ClipFile& clip) : _clip(clip)
    {
        // Frames are collected before anything is written, because their section comes before the
        // steps that refer to them. `writeStep` then only finds indices that exist.
        for (const auto& action : clip.actions) {
            for (const auto& step : action)
                _frames.indexOf(step.frame);
        }
    }

    std::string write()
    {
        _out.int8(0);
        writePictures();
        _out.count(0).int16(0).count(0); // the two legacy tables
        writeFrames();
        writeActions();
        writeBoxes();
        _out.count(0); // extra records
        writeTints();
        return _out.bytes();
    }

private:
    void writePictures()
    {
        _out.uint8(_clip.images.size());
        for (const auto& [name, alternates] : _clip.images) {
            _out.string(name).int8(alternates.size());
            for (const std::string& alternate : alternates)
                _out.string(alternate);
        }
        _out.uint16(_clip.modules.size());
        // The argument is evaluated first, so the image's index goes out before its rectangle.
        for (const auto& [image, rect] : _clip.modules)
            rect.write(_out.uint8(image));
    }

    void writeFrames()
    {
        const auto& frames = _frames.values;
        _out.uint16(frames.size());
        // Collects the boxes as it writes their indices. An index has one byte, which leaves room
        // for 256 distinct boxes of each sort.
        for (const auto& frame : frames)
            _out.uint8(_collisionBoxes.indexOf(frame.collisionBox)).uint8(_attackBoxes.indexOf(frame.attackBox));

        // The lengths and starts are written while the argument is evaluated, so the total comes
        // after them. The modules themselves follow in the same order of frames, which is what the
        // starts count on.
        _out.uint16(writeRuns(
            _out, frames, [](auto& frame) { return frame.modules.size(); }, &ByteWriter::uint16));
        for (const auto& frame : frames) {
            for (const auto& [module, x, y, transform, tint] : frame.modules) {
                _out.int8(transform).uint16(module).int16(x).int16(y).int16(0).int16(0);
                // Tints are numbered from 0, so -1 is free to mark a module without one.
                _out.int16(tint ? _tints.indexOf(*tint) : kNoTint).int16(0);
            }
        }
    }

    void writeActions()
    {
        const auto& actions = _clip.actions;
        // One zero byte for each action.
        _out.count(actions.size()).raw(std::string(actions.size(), '\0'));
        // The starts are signed 16-bit numbers here, so the steps of all actions together must not
        // exceed 32767.
        _out.count(writeRuns(
            _out, actions, [](auto& action) { return action.size(); }, &ByteWriter::int16));
        for (const auto& action : actions) {
            for (const auto& step : action)
                writeStep(step);
        }
    }

    void writeStep(const ClipFile::Step& step)
    {
        for (const int value : step.baseValues)
            _out.int16(value);
        _out.uint8(step.duration).int16(_frames.indexOf(step.frame)).int16(step.sound).int16(0).int16(0);
        _out.count(step.customValues.size());
        for (const auto& [id, value] : step.customValues)
            _out.int16(id).int16(value);
        _out.count(step.zones.size());
        // The id is written before the zone. A zone goes out as a corner and a size, unlike the
        // boxes below: {10, 20, 30, 40} is written as it is here, but as 10, 20, 40, 60 there.
        for (const auto& [id, zone] : step.zones)
            zone.write(_out.int16(id));
    }

    void writeBoxes()
    {
        // Both counts come before the first box, so the two lists follow each other without a
        // break.
        _out.count(_collisionBoxes.values.size()).count(_attackBoxes.values.size());
        for (const auto* table : {&_collisionBoxes, &_attackBoxes}) {
            for (const Box& box : table->values)
                box.writeCorners(_out);
        }
    }

    void writeTints()
    {
        _out.count(_tints.values.size());
        for (const auto& [angle, scaleX, scaleY, argb] : _tints.values)
            _out.int16(angle).int32(scaleX).int32(scaleY).uint32(argb);
    }

    // Held by reference, so the writer must not outlive the clip.
    const ClipFile& _clip;
    ByteWriter _out;
    Table<ClipFile::Frame> _frames;
    Table<ClipFile::Tint> _tints;
    Table<Box> _collisionBoxes;
    Table<Box> _attackBoxes;
};

} // namespace

std::string ClipFile::bytes() const
{
    return ClipWriter(*this).write();
}

std::string imageContainer(std::string_view imageFile, ContainerMode mode)
{
    // Drops the signature at the front and the end chunk at the back, so 1000 bytes leave 980, and
    // the size written below is that of the shortened data. The image must be a whole PNG that
    // ends with that chunk.
    if (mode == ContainerMode::BarePng)
        imageFile = imageFile.substr(kPngSignatureBytes, imageFile.size() - kPngSignatureBytes - kPngEndChunkBytes);
    return ByteWriter().int32(imageFile.size()).int32(int(mode)).raw(imageFile).bytes();
}

} // namespace assetc
