#pragma once

#include "engine/scene/Application.h"

/// Makes the application object, deleting any earlier one. The library's load entry calls it under a Java machine;
/// any other host calls it itself.
engine::Application& initNativeApplication();

/// Null before `initNativeApplication`.
engine::Application* getNativeApplication();
