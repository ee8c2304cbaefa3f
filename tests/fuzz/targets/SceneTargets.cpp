// The framework's files that become nodes and actions.
#include "engine/render/TextureCache.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/animation/clip/ClipAniPlayer.h"
#include "vornCore/component/animation/clip/EncryptManager.h"
#include "vornCore/component/animation/rig/RigAniPlayer.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/RigAnimationData.h"
#include "vornCore/component/map/MapManager.h"
#include "vornCore/component/object/GameObjectManager.h"
#include "vornCore/component/object/SceneDataManager.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleGroup.h"
#include "vornCore/component/ui/UIBase.h"

namespace fuzz {
namespace {

/// How many of a file's actions or effects are tried.
constexpr int kMostTried = 3;

// Has empty hooks, so sceneFile can create and place objects without any game logic behind them.
struct IdleObject : cc::CreateT<IdleObject, cc::BaseObject> {
    void activate() override {}
    void doLogic() override {}
    void deactivate() override {}
};

} // namespace

// The input is stored under the actor folder and the player is created by the bare name "input". A
// null player means the file was refused. The second round of play goes through the changes of
// suit, action and direction on a player that has already run.
bool clip(Input input)
{
    // Each input goes by the same name, so data kept from the one before must be dropped first.
    cc::EditorDataManager::getInstance() = {};
    asFile(input, "ANIMATION/input.actor");
    auto* player = cc::ClipAniPlayer::create("input", 0, 0, true, cc::AniPlayState::Loop, cc::AniPlayType::Forward);
    if (!show(player))
        return false;
    player->setShowColAtkBoxRect(true);
    player->setShowCustomZoneBox(1, true, {1, 1, 1, 1});
    play();
    player->setSuitChange(0, 0);
    player->setActionID(1, true, 0);
    player->setPlayType(cc::AniPlayType::Backward, true);
    play();
    return true;
}

bool imageContainer(Input input)
{
    // The argument stores the new bytes before the call, which then drops any texture still held
    // under that key from an earlier input.
    engine::TextureCache::getInstance().removeTextureForKey(asFile(input));
    return cc::EncryptManager::getInstance().addEncryptImage("input.png");
}

// Only the ".sp" file comes from the input. The atlas and the skeleton are fixed and as small as
// can be, one bone and one animation of a second, so the result depends on the extra data alone.
// The atlas names the sandbox's own picture.
bool skeletonExtras(Input input)
{
    asFile(R"({"pages": ["p.png"], "regions": {}})", "EFFECT/input.atlas");
    asFile(R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 1}}})", "EFFECT/input.json");
    asFile(input, "ANIMATION/input.sp");
    cc::EditorDataManager::getInstance() = {};
    const auto data = cc::EditorDataManager::getInstance().getRigAnimationDataBy("input");
    // Data without actions counts as refused, and no player is made for it.
    if (!data || data->getActionCount() == 0)
        return false;
    auto* player = cc::RigAniPlayer::create("input", 0, 0, true, cc::AniPlayState::Loop, cc::AniPlayType::Forward);
    show(player);
    // Asks for the box after each of the four steps, so it is computed at several points of the
    // animation.
    play([=] { player->getCollisionBox(); });
    return true;
}

bool actions(Input input)
{
    auto& library = cc::GameActionLibrary::getInstance() = {};
    if (!library.initWithFile(asFile(input)))
        return false;
    cc::ActionCreatorRegistry::getInstance().init();
    // Ids are tried from 0 up to the first gap: with actions 0, 1 and 3, the loop runs two and
    // stops at 2.
    for (int id = 0; id < kMostTried && library.hasGameAction(id); ++id) {
        // Each action gets a node of its own, so that they do not change one another's target.
        cc::UIBase* node = cc::UIBase::create();
        show(node);
        library.runActionByNode(node, id);
    }
    play();
    return true;
}

bool particles(Input input)
{
    auto& manager = cc::ExtendParticleDataManager::getInstance() = {};
    if (!manager.initWithFile(asFile(input)))
        return false;
    // Taken before any group is created, because the first call of stage seeds the random numbers.
    engine::Node& parent = stage();
    // The count goes up for a group that could not be created as well. With five groups the loop
    // visits all five but asks for the first three.
    for (int tried = 0; const auto& [name, definition] : manager.groups)
        if (cc::ParticleGroup* group = tried++ < kMostTried ? manager.createParticleGroupByName(name) : nullptr)
            parent.addChild(group);
    play();
    return true;
}

bool sceneFile(Input input)
{
    asFile(input, "Scene/input.sc");
    if (!cc::SceneDataManager::getInstance().initWithSceneFile("input"))
        return false;
    cc::GameObjectManager& objects = cc::GameObjectManager::getInstance();
    objects.registerCreator(0, [] { return IdleObject::create(); });
    objects.init(&stage());
    objects.createAndAddAllSceneGameObejctToSceneNode();
    draw();
    // The manager outlives the input, so it lets go of its objects here, while the scene that
    // holds them is still running.
    objects.clear();
    return true;
}

/// The map, then its items and its builds, both named "m".
bool mapData(Input input)
{
    // An input without a separator is all map, with empty item and build files.
    asFiles(input, {"input.bin", "MAP/m.mitem", "MAP/m.bitem"});
    cc::MapManager& map = cc::MapManager::getInstance() = {};
    if (!map.initWithFile("input.bin"))
        return false;
    map.createMapLayer(&stage());
    map.doLogic();
    draw();
    // One point has a negative x and a large y, to try the lookup away from the map's corner. The
    // results are not used.
    for (const engine::Vec2& position : {engine::Vec2(1, 1), {20, 20}, {-1, 1000}})
        map.getPlanePositionInPhyTile(position);
    return true;
}

} // namespace fuzz
