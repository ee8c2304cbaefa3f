/*
 * Checks by colour which textures the budget lets go: a picture is loaded red and its file is then
 * rewritten blue, so blue on screen means that it was dropped and read again.
 */
#include "engine/render/TextureBudget.h"

#include "engine/scene/drawn/Sprite.h"
#include "tests/support/stage/AssetStage.h"

namespace {

using namespace engine;
using namespace test;

class TextureBudgetTest : public AssetStage {
protected:
    static constexpr int kSide = 16;
    static constexpr size_t kBytes = kSide * kSide * sizeof(Color4B);
    static inline const Vec2 kSpot{100, 100};

    /// It is red, but its file then turns blue, which shows whether it was read again.
    Sprite* addPicture(const std::string& file)
    {
        writePicture(file, {kSide, kSide, kRed});
        Sprite* sprite = add(Sprite::create(file));
        sprite->setPosition(kSpot);
        writePicture(file, {kSide, kSide, kBlue});
        return sprite;
    }

    void hideForAWhile(Sprite* sprite)
    {
        sprite->setVisible(false);
        render();
        render();
    }
};

TEST_F(TextureBudgetTest, TheLongestUnusedMakesRoomAndComesBackFromItsFile)
{
    TextureBudget::getInstance().setLimit(2 * kBytes);
    Sprite* first = addPicture("first.png");
    Sprite* second = addPicture("second.png");
    render();
    // Hidden before the first, this one is the longest unused when the third picture exceeds the
    // limit of two, so it is dropped and the first stays red.
    hideForAWhile(second);
    hideForAWhile(first);
    addPicture("third.png")->removeFromParent();

    first->setVisible(true);
    render();
    EXPECT_THAT(pixel(kSpot), looksLike(kRed));
    second->setVisible(true);
    render();
    EXPECT_THAT(pixel(kSpot), looksLike(kBlue));
}

TEST_F(TextureBudgetTest, WhatIsOnScreenStaysLoadedBeyondTheLimit)
{
    TextureBudget::getInstance().setLimit(0);
    addPicture("below.png");
    addPicture("above.png");
    for (int frame = 0; frame < 4; ++frame)
        render();
    // Had a limit of 0 dropped a texture in use, this would have turned blue.
    EXPECT_THAT(pixel(kSpot), looksLike(kRed));
}

} // namespace
