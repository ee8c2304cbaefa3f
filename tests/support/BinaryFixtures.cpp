/*
 * Builds binary test data and feeds damaged copies of it to loaders. Text notation becomes bytes,
 * one string in them can be swapped, and the truncation check writes each shorter prefix to a file
 * that the loader has to refuse.
 */
#include "tests/support/BinaryFixtures.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace test {

std::string withText(std::string bytes, std::string_view from, std::string_view to)
{
    const auto counted = [](std::string_view text) {
        return std::string{char(text.size() >> 8), char(text.size() & 0xff)}.append(text);
    };
    // Searching with the length in front avoids matches inside longer strings: "pop" is sought as
    // 00 03 and its letters, which "popup" after 00 05 does not contain.
    const size_t at = bytes.find(counted(from));
    if (at == std::string::npos)
        return {};
    return bytes.replace(at, from.size() + 2, counted(to));
}

std::string bytes(std::string_view notation)
{
    std::istringstream in{std::string(notation)};
    std::string result;
    // Spaces are skipped before the test for the end, so trailing ones yield no empty token.
    for (std::string token; in >> std::ws, !in.eof();) {
        if (in.peek() == '\'') {
            in >> std::quoted(token, '\'');
            result += token;
        } else {
            in >> std::setw(2) >> token;
            EXPECT_EQ(token.size(), 2u) << "half a byte in " << notation;
            result += char(std::stoi(token, nullptr, 16));
        }
    }
    return result;
}

void forEachTruncation(std::string_view good, const std::function<void(std::string_view cut)>& check)
{
    for (size_t length = 0; length < good.size() && !testing::Test::HasFailure(); ++length) {
        SCOPED_TRACE(testing::Message() << "cut to " << length << " of " << good.size() << " bytes");
        check(good.substr(0, length));
    }
}

bool loadBytes(std::string_view content, const FileLoader& load)
{
    const TempFolder folder;
    return load(folder.write("fixture.bin", content));
}

void expectTruncationsRejected(std::string_view good, const FileLoader& load, EmptyFile empty)
{
    ASSERT_TRUE(loadBytes(good, load)) << "the whole file must load";
    const TempFolder folder;
    forEachTruncation(good, [&](std::string_view cut) {
        // A new log for each cut, so that a line about an earlier one, under the same path, cannot
        // count.
        const LogCapture log;
        const std::string path = folder.write("cut.bin", cut);
        EXPECT_FALSE(load(path));
        EXPECT_EQ(log.contains(path), !cut.empty() || empty == EmptyFile::Logged);
    });
}

} // namespace test
