/*
 * Drives the language manager through loading an index, changing the language and looking up texts
 * and fonts. The index gives source texts their numbers and lists the languages, while a
 * language's own file maps the numbers to translations. A change reads that file from i18n under
 * the asset root and then runs the callbacks; a change that fails leaves the current language as
 * it was.
 */
#include "vornCore/component/language/MultiLanguageManager.h"

#include "engine/io/FileUtils.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using test::bytes;
using testing::ElementsAre;
using Type = cc::MultiLanguageManager::InterpretDataType;

namespace {

// Yes has the numbers 1 and 2, and kGerman gives number 1 both Ja and Jo. The first entry counts
// in each table, so Yes leads to 1 and 1 to Ja.
const std::string kIndex = bytes("0001 0005 'title' 0005 'a.ttf'"
                                 "0001 0002 'de' 0001 0008 'de/a.ttf'"
                                 "0003 0002 'en' 0002 'de' 0002 'fr'"
                                 "00000000"
                                 "00000002 0003 'Yes' 00000001 0003 'Yes' 00000002"
                                 "00000001 0002 'No' 00000001"
                                 "00000000");
const std::string kGerman = bytes("00000000"
                                  "00000002 00000001 0002 'Ja' 00000001 0002 'Jo'"
                                  "00000001 00000001 0004 'Nein'"
                                  "00000000");

struct Languages : testing::Test {
    Languages()
    {
        engine::FileUtils::setAssetRoot(folder.path());
        // fr is in the index too but gets no file here, so that loading it fails.
        folder.write("i18n/de/data.bin", kGerman);
    }
    bool loadIndex() { return languages.initWithFile(folder.write("index.bin", kIndex)); }

    test::TempFolder folder;
    test::LogCapture log;
    cc::MultiLanguageManager languages;
};

TEST_F(Languages, TranslatesOnlyAfterAChangeOfLanguage)
{
    EXPECT_EQ(languages.getString("Yes", Type::UI, true), "Yes");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("fonts/a.ttf"), "fonts/a.ttf");
    EXPECT_EQ(languages.getCurrentLanguageTag(), "");
    test::expectTruncationsRejected(kIndex, [&](auto& path) { return languages.initWithFile(path); });
    EXPECT_THAT(languages.getExistLanguageTag(), ElementsAre("en", "de", "fr"));

    ASSERT_TRUE(languages.changeLanguageByTag("de"));
    EXPECT_EQ(languages.getString("Yes", Type::UI, false), "Ja");
    EXPECT_EQ(languages.getString("No", Type::UI, false), "No");
    // No is outside the section searched for UI; the last argument extends the search to the
    // others.
    EXPECT_EQ(languages.getString("No", Type::UI, true), "Nein");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("fonts/a.ttf"), "de/a.ttf");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("title"), "de/a.ttf");
    EXPECT_EQ(languages.getCurrentLanguageFontPath("b.ttf"), "b.ttf");

    // en has no file either, yet it can be chosen, and texts then come back as they were passed
    // in.
    ASSERT_TRUE(languages.changeLanguageByTag("en"));
    EXPECT_EQ(languages.getString("Yes", Type::UI, true), "Yes");
}

TEST_F(Languages, ALanguageThatCannotBeLoadedChangesNothing)
{
    ASSERT_TRUE(loadIndex() && languages.changeLanguageByTag("de"));
    // Added after the change to de, so a call could come only from one of the failing changes
    // below.
    languages.addChangeCallback([] { ADD_FAILURE(); });
    EXPECT_FALSE(languages.changeLanguageByTag("xx"));
    EXPECT_FALSE(languages.changeLanguageByTag("fr"));
    test::forEachTruncation(kGerman, [&](std::string_view cut) {
        folder.write("i18n/fr/data.bin", cut);
        EXPECT_FALSE(languages.changeLanguageByTag("fr"));
    });
    EXPECT_EQ(languages.getCurrentLanguageTag(), "de");
    EXPECT_EQ(languages.getString("Yes", Type::UI, false), "Ja");
}

TEST_F(Languages, CallbacksRunInOrderAndMayRemoveEachOther)
{
    ASSERT_TRUE(loadIndex());
    char owners[] = "abc";
    std::string calls;
    for (int i : {2, 0, 1})
        languages.addChangeCallback(&owners[i], [&](void* owner) {
            calls += *static_cast<char*>(owner);
            languages.removeChangeCallback(&owners[1]);
        });
    languages.addChangeCallback([&] { calls += languages.getCurrentLanguageTag(); });
    languages.changeLanguageByTag("de");
    // The callback without an owner runs first though it was added last, and it already sees the
    // new tag. Then c and a follow in the order they were added; c has removed b, which therefore
    // does not run.
    EXPECT_EQ(calls, "deca");
}

} // namespace
