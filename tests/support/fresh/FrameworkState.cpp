// The framework's managers, its settings for all particles, clips and maps, and its screenshot numbers; those of its
// data come after them.
#include "tests/support/FreshState.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/animation/clip/ClipAniPlayer.h"
#include "vornCore/component/animation/clip/EncryptManager.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/camera/CameraManager.h"
#include "vornCore/component/camera/GameCameraManager.h"
#include "vornCore/component/map/MapManager.h"
#include "vornCore/component/object/GameObjectManager.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystem.h"
#include "vornCore/component/runData/RunDataManager.h"
#include "vornCore/component/scene/GameStateManager.h"
#include "vornCore/component/shader/ShaderManager.h"
#include "vornCore/component/storage/SQLite.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/input/ControlManager.h"
#include "vornCore/component/ui/media/UIVideoPlayBoxCache.h"
#include "vornCore/component/ui/teach/TeachManager.h"

namespace {

using namespace cc;

// These are static members, which outlive any instance, so destroying the managers does not by
// itself put them back. Another such setting needs its starting value here.
void resetSettings()
{
    MapManager::sUseAntialiasTextures_ = true;
    ClipAniPlayer::sUseAntialiasTextures_ = true;
    ExtendParticleSystem::__totalParticleCountFactor = 1;
    ExtendParticleSystem::globleTimeScale_ = 1;
    // The pause flag and its step time go back together, so that a case that ended while paused
    // does not hand either to the next.
    ExtendParticleSystem::allPause_ = false;
    ExtendParticleSystem::pauseStepTime_ = 0;
    ExtendParticleSystem::ParticleDebugShowOpacity = 50;
    Tools::restartScreenShotNumbers();
}

// Destroys the managers from left to right, TeachManager first and SQLInstance last, and then
// restores the settings. A new manager that holds nodes belongs near the front of the list.
void reset()
{
    // Those that hold nodes go first.
    test::FreshState::resetEach<TeachManager, UIManager, ControlManager, UIVideoPlayBoxCache, GameObjectManager,
                                GameStateManager, MapManager, GameCameraManager, CameraManager, vorn::RunDataManager,
                                GameActionLibrary, ActionCreatorRegistry, ExtendParticleDataManager, ShaderManager,
                                EncryptManager, SQLInstance>();
    // Comes last, so that whatever a manager's destructor may write to these statics is
    // overwritten.
    resetSettings();
}

// The Framework layer runs before FrameworkData, so the data managers have not been reset yet
// while these managers are destroyed.
const bool added = test::FreshState::add(test::FreshState::Layer::Framework, reset);

} // namespace
