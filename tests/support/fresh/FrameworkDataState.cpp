// The framework's data: the managers that read its files and the settings that say where those are.
#include "tests/support/FreshState.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/data/FileEncryptManager.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/language/MultiLanguageManager.h"
#include "vornCore/component/object/SceneDataManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"
#include "vornCore/component/resource/ResourceManager.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"

namespace {

using namespace cc;

void reset()
{
    // The list is destroyed from left to right: SoundManager goes first and GlobleConfig last. A
    // manager added here needs its place in that order.
    test::FreshState::resetEach<SoundManager, ResourceManager, TeachDataManager, SceneDataManager,
                                SceneCommonDataManager, EditorDataManager, ParticleDataManager, MultiLanguageManager,
                                FileEncryptManager, GlobleConfig>();
}

// The value itself is not read; initializing it registers the reset. This layer comes after
// Framework, whose managers are gone by then, and before Files, whose paths are still the last
// case's.
const bool added = test::FreshState::add(test::FreshState::Layer::FrameworkData, reset);

} // namespace
