/*
 * Takes a scene's actors from their data to objects on the screen and on to their release. A
 * creator registered for a class makes the object, the manager fills in the actor's values, and
 * only then does onCreated run, which here attaches the card to be drawn. The manager needs a
 * scene from init() before it can place objects. Its lists do not keep objects alive, so they must
 * lose an entry when the object is freed.
 */
#include "engine/scene/drawn/Sprite.h"
#include "tests/support/stage/GLStage.h"
#include "tests/vornCore/animation/AnimationAssets.h"
#include "tests/vornCore/object/SceneFixture.h"
#include "tests/vornCore/object/TestObject.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/object/GameObjectManager.h"
#include "vornCore/component/object/SceneDataManager.h"
#include "vornCore/component/object/SceneNode.h"
#include "vornCore/component/ui/system/UIBlurBackground.h"

namespace {

using namespace test;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SceneObjectTest : public GLStage {
protected:
    SceneObjectTest()
    {
        cc::GlobleConfig::getInstance().screenSize = kDesignSize;
        cc::GlobleConfig::getInstance().halfScreenSize = kDesignSize / 2;
        assets.write("Scene/wood.sc", kScene);
        data.initWithSceneFile("wood");
        // 5 is the creator number of the card class. The tree class has 9, for which nothing is
        // registered, so its actor yields no object.
        objects.registerCreator(5, [] {
            auto* object = TestObject::create();
            object->onCreated = showAsCard;
            return object;
        });
    }

    // Runs as onCreated and relies on the actor's position being set by then.
    static void showAsCard(TestObject& object)
    {
        object._display =
            cc::AniPlayer::create(AnimationAssets::kFlip, AnimationAssets::kWalk, 0, true, cc::AniPlayState::Over);
        object._display->getPlayer()->setSequenceID(2);
        object.addChild(object._display);
        object.setPosition(cc::Tools::ConvertPointFromGL(object.getObjectCameraPosition()));
    }

    void populate()
    {
        // init() has to come first: without a root node, adding the scene's objects does nothing.
        objects.init(&scene());
        objects.createAndAddAllSceneGameObejctToSceneNode();
    }

    AnimationAssets assets;
    cc::SceneDataManager& data = cc::SceneDataManager::getInstance();
    cc::GameObjectManager& objects = cc::GameObjectManager::getInstance();
};

TEST_F(SceneObjectTest, AnObjectTakesItsActorsValues)
{
    auto* object = static_cast<TestObject*>(objects.createGameObjectByActorID(0));
    EXPECT_EQ(object->_className, "card");
    EXPECT_THAT((std::array{object->_baseInfo2, object->_baseInfo4, object->_baseInfo5, object->_baseInfo6,
                            object->_dataType, object->_extraValue}),
                ElementsAre(2, 4, 5, 6, 7, 42));
    // The actor stands at 100, 200 and its box runs from 90, 180 to 120, 220. Relative to the
    // actor it starts at -10, -20 and measures 30 by 40.
    EXPECT_EQ(object->_boundingRect, engine::Rect(-10, -20, 30, 40));

    // A change adds to a property that exists and does not create a missing one. After it is set
    // to 2, adding 1.5 gives 3.5.
    object->changeObjectProperty(7, 1.5f);
    EXPECT_FALSE(object->getObjectProperty(7));
    object->setObjectProperty(7, 2);
    object->changeObjectProperty(7, 1.5f);
    EXPECT_EQ(object->getObjectProperty(7), 3.5f);

    // -1 and 4 are outside the four actors, 2 has a class without a creator, and 3 names a class
    // that does not exist.
    for (const int actor : {-1, 2, 3, 4})
        EXPECT_EQ(objects.createGameObjectByActorID(actor), nullptr) << actor;

    std::pair<int, int> seen;
    // Registering the same number again replaces the creator from the fixture.
    objects.registerCreator(5, [&] {
        auto* made = TestObject::create();
        made->onCreated = [&](TestObject& self) { seen = {self._dataType, self._extraValue}; };
        return made;
    });
    objects.createGameObjectByActorID(0, 8, 9);
    // The arguments take the place of the actor's 7 and 42, and do so before onCreated looks.
    EXPECT_THAT(seen, Pair(8, 9));
}

TEST_F(SceneObjectTest, DrawsTheActorsWhereTheSceneHasThem)
{
    objects.createAndAddAllSceneGameObejctToSceneNode();
    EXPECT_THAT(objects.getSceneObjects(), IsEmpty()) << "before init";

    populate();
    cc::BaseObject* second = objects.getSrcObjectByActorID(1);
    second->setObjectDir(cc::BaseObject::Dir::Left);
    screenshot("scene-objects");
    // The card hangs 200 in front of its object, with the red corner towards it.
    EXPECT_THAT(pixel({310, 1070}), looksLike(kRed));
    EXPECT_THAT(pixel({330, 1070}), looksLike(kBlue));
    // Facing left mirrors the card about its object: the first stands at 100 and shows red 210 to
    // its right, the second at 300 shows it 210 to its left.
    EXPECT_THAT(pixel({90, 1070}), looksLike(kRed));
    EXPECT_THAT(pixel({70, 1070}), looksLike(kBlue));

    second->setDead(true);
    render();
    EXPECT_THAT(pixel({90, 1070}), looksLike(kBlack));
}

TEST_F(SceneObjectTest, ObjectsLeaveTheListsWhenTheyAreFreed)
{
    populate();
    cc::BaseObject* source = objects.getSrcObjectByActorID(1);
    // The weak pointers keep nothing alive, so the objects go when the manager and the scene let
    // go of them.
    const engine::WeakPtr clone = objects.cloneGameObjectByActorID(1, 1);
    const engine::WeakPtr<cc::BaseObject> loose = TestObject::create();
    for (cc::BaseObject* object : {source, clone.get(), loose.get()}) {
        objects.addGameObjectToScene(object);
        objects.registerActivedGameObject(object);
        objects.registerCollidableGameObject(object);
    }
    // The clone comes from the same actor but must not take the source's place in the lookup.
    EXPECT_EQ(objects.getSrcObjectByActorID(1), source);

    objects.unRegisterActivedGameObject(clone);
    objects.removeGameObject(loose);
    // Both are hidden at once, though they are freed at different times.
    EXPECT_FALSE(clone->isVisible() || loose->isVisible());
    EXPECT_THAT(objects.getActiveObjects(), ElementsAre(source));
    stepSeconds(0.9f);
    // The removed object is gone by now, while the clone that was unregistered lasts for about a
    // second. The next check, at 1.1 seconds, finds it gone.
    EXPECT_THAT(objects.getCollidableObjects(), ElementsAre(source, clone.get()));
    stepSeconds(0.2f);
    EXPECT_THAT(objects.getCollidableObjects(), ElementsAre(source));

    // Replacing the scene frees the root node and the source with it, so no list or lookup may
    // still name them.
    run(engine::Scene::create());
    step();
    EXPECT_THAT(objects.getCollidableObjects(), IsEmpty());
    EXPECT_THAT(objects.getSceneObjects(), IsEmpty());
    EXPECT_FALSE(objects.getSrcObjectByActorID(1) || objects.getRootNode());
}

TEST_F(SceneObjectTest, TheObjectsFadeAwayBehindABlur)
{
    populate();
    const engine::Node& root = *objects.getRootNode();
    cc::UIBlurBackground blur;
    for (const float shownSeconds : {0.5f, 0.1f}) { // the second ends while they are still fading
        blur.show(scene());
        stepSeconds(shownSeconds);
        EXPECT_LT(root.getOpacity(), 200);
        // After 0.5 seconds the fade is over and the root is hidden altogether; after 0.1 it is
        // still partly visible.
        EXPECT_EQ(root.isVisible(), shownSeconds < 0.2f);
        blur.hide();
        stepSeconds(0.5f);
        EXPECT_TRUE(root.isVisible());
        // Hiding in the middle of the fade must lead back to full opacity, just as hiding after
        // its end does.
        EXPECT_EQ(root.getOpacity(), 255);
    }
}

TEST_F(SceneObjectTest, ASceneNodePlacesItselfWhenItIsDrawn)
{
    cc::SceneNode* node = add(cc::SceneNode::create());
    node->addChild(solidSprite(kGreen, {0, 0, 10, 10}));
    // The callback has to run before the node is drawn, since the first frame already shows the
    // result. Logical y counts downwards, so 280 becomes 1280 - 280 = 1000.
    node->positionCallback = [](cc::SceneNode* self) { self->logicalPosition = {100, 280}; };
    node->setForceZOrder(4);
    // Has no effect once an order has been forced, which is why 4 remains.
    node->setLocalZOrder(9);
    render();
    EXPECT_EQ(inkBounds(), engine::Rect(100, 1000, 10, 10));
    EXPECT_EQ(node->getLocalZOrder(), 4);
}

} // namespace
