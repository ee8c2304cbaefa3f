/*
 * Checks the compiled board art in the build's Resources folder against lists of the frames and
 * animations that are wanted, and loads every skeleton found there. The lists are written as short
 * patterns, which spellOut turns into full names before each is looked up. The fixture sets the
 * asset root that the loaders read from.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/data/SkeletonData.h"
#include "tests/support/Paths.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/markup/Element.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The words of `patterns`, with each "[a,b]" or "[1..3]" in them spelled out.
std::vector<std::string> spellOut(const std::string& patterns)
{
    std::vector<std::string> names = assetc::split(patterns);
    // The list grows while it is walked. A name with a bracket appends its expansions, and the
    // loop reaches them later to open their next bracket: "a[1..2]_[x,y]" adds "a1_[x,y]" and
    // "a2_[x,y]", which then add two names each.
    for (size_t index = 0; index < names.size(); ++index) {
        // A copy, because push_back may move the strings and leave a reference dangling.
        const std::string name = names[index];
        const size_t open = name.find('['), close = name.find(']');
        if (open == name.npos)
            continue;
        const std::string inside = name.substr(open + 1, close - open - 1);
        std::vector<std::string> choices = assetc::split(inside, ",");
        // Only a range yields two numbers; "1to02,2to03" stops after the first and keeps its comma
        // list. Numbers come out without padding, so a pattern for "stand_01" keeps the zero
        // outside the bracket.
        if (int first = 0, last = 0; std::sscanf(inside.c_str(), "%d..%d", &first, &last) == 2) {
            for (choices.clear(); first <= last; ++first)
                choices.push_back(std::to_string(first));
        }
        for (const std::string& choice : choices)
            names.push_back(name.substr(0, open) + choice + name.substr(close + 1));
    }
    // The patterns themselves are still in the list and are no names.
    std::erase_if(names, [](const std::string& name) { return name.find('[') != name.npos; });
    return names;
}

std::shared_ptr<rig::SkeletonData> loadSkeleton(const std::string& name)
{
    const auto atlas = rig::Atlas::load("EFFECT/" + name + ".atlas");
    // The skeleton is loaded against its atlas, so a missing atlas gives null here and the calling
    // test reports the name.
    return atlas ? rig::SkeletonData::load("EFFECT/" + name + ".json", *atlas) : nullptr;
}

struct BoardArt : testing::Test {
    // Runs before each test, as GoogleTest makes a new fixture for every one.
    BoardArt() { FileUtils::setAssetRoot(test::buildPath("Resources")); }
};

TEST_F(BoardArt, HasEveryFrameAtItsSize)
{
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (const std::string& sheet : spellOut("[bubbles,imgs,golds,targets].plist"))
        ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet));

    // The wanted width is that of the original frame, not of what is left after trimming.
    const std::pair<float, const char*> widths[] = {
        {35, "img/[1..7].png golds/[3..22].png"},
        {70, "img/tile_[center,center_02].png bubbles/[item,butterfly,dyeing,collect][1..6].png "
             "bubbles/[light,frosting][1..5].png bubbles/[coin,fence][1..3].png bubbles/conveyor[130..141].png "
             "bubbles/[honey160,honey161,flip150,flip151,wall,gold,cloud_0,cloud_1,zombie,zombieRoot,wai_1].png"},
        {140, "bubbles/rafflesia[210..215].png bubbles/wai_2.png"},
        {210, "bubbles/wai_3.png"},
    };
    for (const auto& [width, patterns] : widths) {
        for (const std::string& name : spellOut(patterns)) {
            const SpriteFrame* frame = frames.findSpriteFrame(name);
            ASSERT_TRUE(frame) << name;
            EXPECT_EQ(frame->getOriginalSize().width, width) << name;
        }
    }
    EXPECT_FALSE(frames.findSpriteFrame("bubbles/light.png")) << "melted ice must show nothing";
}

TEST_F(BoardArt, HasEveryAnimationAndEachTakesTime)
{
    // Both columns are patterns, and each skeleton on the left must have each animation on the
    // right: "spider_[1..2]" with its six animations makes 12 checks. The row for "spider_2" adds
    // those wanted of it alone. Odd spellings such as "crystal_tyep" are the names looked up in
    // the files, so correcting them only here would fail the test.
    const std::pair<const char*, const char*> wanted[] = {
        {"[hengxiao,shuxiao,bomb]_element", "item[1..6]_[stand,show]"},
        {"powerelements", "ball_[stand,show,doublerelease] ball_release_part[1..3]"},
        {"effect_gem_[1..6]", "gem_stand gem_type0[1..3]_[stand,show]"},
        {"crystal_[0..6] crystal_tyep crystal_tyep[1..6]",
         "stand_0[1..5] change_0[1to02,2to03,3to04,4to05] change_0[1..5]to01"},
        {"discoloration", "[blue,green,orange,purple,red,yellow] [blue,green,orange,purple,red,yellow]2"},
        {"spider_[1..2]", "stand move_0[1..4] dead"},
        {"spider_2", "stand_01 sleep_stand sleep_to_stand stand_to_sleep jump_0[1..2] dead_01"},
        {"rabbit_boy", "boy_[stand,touch,collect]"},
        {"rabbit_girl", "girl_[stand,touch,collect]"},
        {"rabbit_bouns", "hat [boy,girl]_collect"},
        {"elemant_rock", "rock_lv0[0..5] rock_lv0[1_00,2_01,3_02,4_03,5_04]"},
        {"element_icefloor", "ice_broken0[1..5]"},
        {"element_chain", "chain_[stand,lock,broken]01"},
        {"paper_dead_effect", "pagedown_0[1..3]"},
        {"stickwall", "stand_0[1..3]_dead"},
        {"mineral", "rock_lv01s1 rock_lv01s_00"},
        {"zombie", "show dead"},
        {"portal", "portal_[entrance,exit]"},
        {"portal_type2", "t_[0..7] t_[0..7]_pass"},
        {"switch", "switch"},
        {"bonus_item_show", "show"},
        {"combo", "combo_[1..5] shuffling"},
    };
    for (const auto& [skeletons, animations] : wanted) {
        for (const std::string& skeleton : spellOut(skeletons)) {
            const auto data = loadSkeleton(skeleton);
            ASSERT_TRUE(data) << skeleton;
            for (const std::string& name : spellOut(animations)) {
                const rig::Animation* animation = data->findAnimation(name);
                EXPECT_TRUE(animation && animation->duration > 0) << skeleton << " " << name;
            }
        }
    }
}

TEST_F(BoardArt, EveryCompiledSkeletonLoads)
{
    // Files of other kinds pass at once, without a load. New skeletons are covered here without
    // being added to the list above.
    for (const std::string& file : assetc::listFiles(test::buildPath("Resources/EFFECT")))
        EXPECT_TRUE(!file.ends_with(".json") || loadSkeleton(assetc::stemOf(file))) << file;
}

} // namespace
