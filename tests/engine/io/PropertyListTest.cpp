/*
 * Checks the property list parser against a document with all the kinds of value it is tested for,
 * and a path check against names that do or do not climb out of their folder.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PropertyList, ReadsEveryKindAndRefusesEveryTruncation)
{
    const std::string xml = R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key><string>a &amp; b</string> <!-- a comment -->
        <key>list</key><array><integer>-3</integer><real>0.5</real><true/><dict><key>no</key><false/></dict></array>
        </dict></plist>)";
    const ValueMap expected{{"text", "a & b"}, {"list", ValueVector{-3, 0.5, true, ValueMap{{"no", false}}}}};
    EXPECT_TRUE(parsePropertyList(xml) == expected);
    // Every shorter beginning of the document must be refused, from nothing at all to the text
    // without its last bracket.
    for (size_t length = 0; length < xml.size(); ++length)
        EXPECT_FALSE(parsePropertyList(xml.substr(0, length))) << length;
    EXPECT_FALSE(parsePropertyList("<plist><dict><key>alone</key></dict></plist>"));
}

TEST(FileUtils, KnowsWhichPathsStayInsideTheirFolder)
{
    for (const char* path : {"a", "a/../b", "./a/", "..a"})
        EXPECT_TRUE(staysInsideFolder(path)) << path;
    // A path may go up only as far as it went down: a/../b ends inside, while a/../../b goes one
    // step too far.
    for (const char* path : {"", "/a", "..", "../a", "a/../../b"})
        EXPECT_FALSE(staysInsideFolder(path)) << path;
}
