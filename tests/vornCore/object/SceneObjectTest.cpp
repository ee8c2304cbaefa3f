#include "engine/scene/drawn/Sprite.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/GLStage.h"
#include "tests/vornCore/animation/AnimationAssets.h"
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

const std::string kScene =
    bytes("0001 'a' fffffffe 0001 'b' 0001 'c' 0001 'd'"
          "0002  0009 03 ff 0004 'tree'  0005 00 01 0004 'card'"
          "0004"
          "0001 'x' 0000 0000 0000  000e 0000 0001 0002 0003 0004 0005 0006 0064 00c8 005a 00b4 0078 00dc 002a  07"
          "0000 0000 0000 0000      000d 0000 0001 0000 0000 0000 0000 0000 012c 00c8 0000 0000 0000 0000       fe"
          "0000 0000 0000 0000      0002 0000 0000  00" // of a class without a creator
          "0000 0000 0000 0000      0002 0000 0063  00" // of no class
          "0000");

class SceneObjectTest : public GLStage {
protected:
    SceneObjectTest()
    {
        cc::GlobleConfig::getInstance().screenSize = kDesignSize;
        cc::GlobleConfig::getInstance().halfScreenSize = kDesignSize / 2;
        assets.write("Scene/wood.sc", kScene);
        data.initWithSceneFile("wood");
        objects.registerCreator(5, [] {
            auto* object = TestObject::create();
            object->onCreated = showAsCard;
            return object;
        });
    }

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
        objects.init(&scene());
        objects.createAndAddAllSceneGameObejctToSceneNode();
    }

    AnimationAssets assets;
    cc::SceneDataManager& data = cc::SceneDataManager::getInstance();
    cc::GameObjectManager& objects = cc::GameObjectManager::getInstance();
};

TEST_F(SceneObjectTest, ReadsTheSceneFileAndRefusesEveryTruncation)
{
    cc::GlobleConfig::getInstance().sceneDataPathFormat = "%s";
    expectTruncationsRejected(kScene, [&](const std::string& path) { return data.initWithSceneFile(path); });

    EXPECT_EQ(data.getSceneData().headerValue, -2);
    EXPECT_THAT(data.getSceneData().headerTexts, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(data.getObjectClassAIID(0), 9);
    EXPECT_EQ(data.getObjectClassAIType(0), 3);
    EXPECT_EQ(data.getObjectClassFlag(0), -1);
    EXPECT_EQ(data.getObjectClassName(2), "");
    EXPECT_EQ(data.getObjectExInfo(0, 10, 3), 42);
    EXPECT_EQ(data.getObjectExInfo(0, 3, -4), 0);

    for (const auto& [actor, index] : {std::pair(1, 13), {1, -1}, {4, 0}, {-1, 0}, {1, 12}}) {
        data.setObjectBaseInfo(actor, index, 77);
        EXPECT_EQ(data.getObjectBaseInfo(actor, index), index == 12 ? 77 : 0);
    }
}

TEST_F(SceneObjectTest, FindsScenesByTheirIds)
{
    assets.write("scenes.config", assetc::SceneSettingsFile{.names = {{"wood"}, {"void"}}}.bytes());
    assets.write("Scene/void.sc", bytes("0000 00000000 0000 0000 0000 0000 0000 0000"));
    cc::SceneCommonDataManager::getInstance().initWithFile("scenes.config");

    EXPECT_EQ(data.initWithSceneID(1), "void");
    EXPECT_THAT(data.loadSceneObjectInfo(0), ElementsAre(Pair(7, 42), Pair(-2, -1), Pair(0, -1), Pair(0, -1)));
    EXPECT_EQ(data.getActorCount(), 0);
    const LogCapture log;
    EXPECT_THAT(data.loadSceneObjectInfo(2), IsEmpty());
    EXPECT_TRUE(log.contains("Failed"));
}

TEST_F(SceneObjectTest, AnObjectTakesItsActorsValues)
{
    auto* object = static_cast<TestObject*>(objects.createGameObjectByActorID(0));
    EXPECT_EQ(object->_className, "card");
    EXPECT_THAT((std::array{object->_baseInfo2, object->_baseInfo4, object->_baseInfo5, object->_baseInfo6,
                            object->_dataType, object->_extraValue}),
                ElementsAre(2, 4, 5, 6, 7, 42));
    EXPECT_EQ(object->_boundingRect, engine::Rect(-10, -20, 30, 40));

    object->changeObjectProperty(7, 1.5f);
    EXPECT_FALSE(object->getObjectProperty(7));
    object->setObjectProperty(7, 2);
    object->changeObjectProperty(7, 1.5f);
    EXPECT_EQ(object->getObjectProperty(7), 3.5f);

    for (const int actor : {-1, 2, 3, 4})
        EXPECT_EQ(objects.createGameObjectByActorID(actor), nullptr) << actor;

    std::pair<int, int> seen;
    objects.registerCreator(5, [&] {
        auto* made = TestObject::create();
        made->onCreated = [&](TestObject& self) { seen = {self._dataType, self._extraValue}; };
        return made;
    });
    objects.createGameObjectByActorID(0, 8, 9);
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
    const engine::WeakPtr clone = objects.cloneGameObjectByActorID(1, 1);
    const engine::WeakPtr<cc::BaseObject> loose = TestObject::create();
    for (cc::BaseObject* object : {source, clone.get(), loose.get()}) {
        objects.addGameObjectToScene(object);
        objects.registerActivedGameObject(object);
        objects.registerCollidableGameObject(object);
    }
    EXPECT_EQ(objects.getSrcObjectByActorID(1), source);

    objects.unRegisterActivedGameObject(clone);
    objects.removeGameObject(loose);
    EXPECT_FALSE(clone->isVisible() || loose->isVisible());
    EXPECT_THAT(objects.getActiveObjects(), ElementsAre(source));
    stepSeconds(0.9f);
    EXPECT_THAT(objects.getCollidableObjects(), ElementsAre(source, clone.get()));
    stepSeconds(0.2f);
    EXPECT_THAT(objects.getCollidableObjects(), ElementsAre(source));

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
        EXPECT_EQ(root.isVisible(), shownSeconds < 0.2f);
        blur.hide();
        stepSeconds(0.5f);
        EXPECT_TRUE(root.isVisible());
        EXPECT_EQ(root.getOpacity(), 255);
    }
}

TEST_F(SceneObjectTest, ASceneNodePlacesItselfWhenItIsDrawn)
{
    cc::SceneNode* node = add(cc::SceneNode::create());
    node->addChild(solidSprite(kGreen, {0, 0, 10, 10}));
    node->positionCallback = [](cc::SceneNode* self) { self->logicalPosition = {100, 280}; };
    node->setForceZOrder(4);
    node->setLocalZOrder(9);
    render();
    EXPECT_EQ(inkBounds(), engine::Rect(100, 1000, 10, 10));
    EXPECT_EQ(node->getLocalZOrder(), 4);
}

} // namespace
