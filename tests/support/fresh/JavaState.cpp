// The app's Java part: none, until a case or a host sets one.
#include "engine/java/Java.h"
#include "tests/support/FreshState.h"

namespace {

void reset()
{
    engine::java::setBackend(nullptr);
}

const bool added = test::FreshState::add(test::FreshState::Layer::Engine, reset);

} // namespace
