#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace cc {

/// The reader of every binary data file. Readers with a `J` in their name are big-endian, the others little-endian.
///
/// A read past the end, or a count that cannot be right, sets `failed()` for good; from then on every read gives zero
/// or an empty value. A parser can therefore read on regardless and be judged once, at its end (see `parseFile`).
class InputStream {
public:
    /// Reads the whole file through the file-access layer. A missing file silently gives an empty stream.
    explicit InputStream(const std::string& path);
    /// Reads the caller's memory, which must outlive the stream.
    InputStream(const void* bytes, size_t length);
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    /// Whether the stream holds any data, read or not.
    bool valid() const { return !_bytes.empty(); }
    bool invalid() const { return !valid(); }
    bool isFileExist(const std::string&) const { return true; }

    size_t size() const { return _bytes.size(); }
    size_t remaining() const { return _failed ? 0 : size() - _cursor; }
    bool failed() const { return _failed; }
    /// For a parser that meets a value its format does not allow.
    void fail() { _failed = true; }

    void reset() { _cursor = 0; }
    /// A negative count moves back.
    void Skip(int64_t count);

    int8_t ReadInt8() { return int8_t(readBigEndian(1)); }
    uint8_t ReadUInt8() { return uint8_t(readBigEndian(1)); }
    /// True only for the byte 1.
    bool ReadBool() { return ReadUInt8() == 1; }
    int16_t ReadJInt16() { return int16_t(readBigEndian(2)); }
    uint16_t ReadJUInt16() { return uint16_t(readBigEndian(2)); }
    int32_t ReadJInt32() { return int32_t(readBigEndian(4)); }
    uint32_t ReadJUInt32() { return uint32_t(readBigEndian(4)); }
    int64_t ReadJInt64() { return int64_t(readBigEndian(8)); }
    int16_t ReadInt16() { return int16_t(readLittleEndian(2)); }
    int32_t ReadInt32() { return int32_t(readLittleEndian(4)); }
    int64_t ReadInt64() { return int64_t(readLittleEndian(8)); }

    /// A byte of decimal places, then a 32-bit mantissa.
    float ReadJFloat();
    /// A 16-bit length, then the bytes.
    std::string ReadStringUTF8();
    /// A 16-bit length, an unused byte, a mask, then the bytes, each XORed with the mask.
    std::string ReadEncryptStringUTF8();

    std::vector<int16_t> ReadArray1Int16() { return readList(&InputStream::ReadJInt16); }
    std::vector<int32_t> ReadArray1Int32() { return readList(&InputStream::ReadJInt32); }
    std::vector<std::vector<int16_t>> ReadArray2Int16() { return readList(&InputStream::ReadArray1Int16); }
    std::vector<std::vector<int32_t>> ReadArray2Int32() { return readList(&InputStream::ReadArray1Int32); }

    /// These fill a list that the caller has sized.
    void ReadInt8Array(std::vector<int8_t>& list) { read(list.data(), list.size()); }
    void ReadUInt8Array(std::vector<uint8_t>& list) { read(list.data(), list.size()); }
    void read(void* destination, size_t count);
    /// The next bytes, without a copy; empty when there are not that many.
    std::span<const uint8_t> take(size_t count);

    /// Vets a count from the file before anything is allocated for it. One that is negative, or too large for the bytes
    /// left at `bytesEach` an element, fails the stream and gives 0.
    size_t checkCount(int64_t count, size_t bytesEach = 1);
    /// A vetted, signed 16-bit count.
    size_t readCount(size_t bytesEach = 1) { return checkCount(ReadJInt16(), bytesEach); }
    /// The same for a format in which a negative count means none.
    int readCountOrNone();

    /// `count` elements of at least a byte each, made by `readElement(stream)`. Stops early on failure.
    template <class Read>
    auto readList(int64_t count, Read readElement) -> std::vector<std::invoke_result_t<Read, InputStream&>>
    {
        std::vector<std::invoke_result_t<Read, InputStream&>> list;
        for (size_t left = checkCount(count); left > 0 && !_failed; --left)
            list.push_back(std::invoke(readElement, *this));
        return list;
    }
    /// The same behind a signed 16-bit count.
    template <class Read>
    auto readList(Read readElement) -> std::vector<std::invoke_result_t<Read, InputStream&>>
    {
        return readList(ReadJInt16(), readElement);
    }

private:
    uint64_t readBigEndian(size_t width);
    uint64_t readLittleEndian(size_t width);

    std::vector<uint8_t> _file;
    std::span<const uint8_t> _bytes;
    size_t _cursor = 0;
    bool _failed = false;
};

/// Logs "LoadFile :<path> Failed!".
void logLoadFailure(const std::string& path);

/// Whether a file that is missing or empty is logged; one that is cut short or failed by the parser always is.
enum class IfAbsent { Log, Quiet };

/// What `parse(stream)` makes of a file, for the caller to commit. A file that is missing, empty, cut short or failed
/// by the parser gives nothing.
template <class Parse>
auto parseFile(const std::string& path, Parse parse, IfAbsent absent = IfAbsent::Log)
    -> std::optional<std::invoke_result_t<Parse, InputStream&>>
{
    InputStream stream(path);
    if (stream.valid()) {
        auto parsed = parse(stream);
        if (!stream.failed())
            return parsed;
    }
    if (stream.valid() || absent == IfAbsent::Log)
        logLoadFailure(path);
    return std::nullopt;
}

/// Replaces `target` with what `parseFile` gives; a bad file leaves it as it was.
template <class T, class Parse>
bool loadFile(const std::string& path, T& target, Parse parse, IfAbsent absent = IfAbsent::Log)
{
    auto parsed = parseFile(path, parse, absent);
    if (parsed)
        target = std::move(*parsed);
    return parsed.has_value();
}

} // namespace cc
