// The engine's files: where they are looked for and written, and the saved values.
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/FreshState.h"

namespace {

void reset()
{
    engine::KeyValueStore::close();
    engine::FileUtils::setDelegate(nullptr);
    engine::FileUtils::setAssetRoot("");
    engine::FileUtils::setWritablePath("");
}

const bool added = test::FreshState::add(test::FreshState::Layer::Files, reset);

} // namespace
