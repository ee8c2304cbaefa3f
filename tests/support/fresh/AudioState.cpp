// The engine's sound: silent, as without a device.
#include "engine/audio/AudioEngine.h"
#include "tests/support/FreshState.h"

namespace {

void reset()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopAll();
    audio.setSuspended(false);
    audio.setDevice(nullptr);
}

const bool added = test::FreshState::add(test::FreshState::Layer::Audio, reset);

} // namespace
