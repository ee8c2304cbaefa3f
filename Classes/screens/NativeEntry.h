#pragma once

#include "engine/scene/Application.h"

#include <string>

/// Makes the application object, deleting any earlier one, and forgets that one's unusable file. Under a Java machine
/// the library's load entry calls it, at the first load only; any other host calls it itself.
engine::Application& initNativeApplication();

/// Null before `initNativeApplication`.
engine::Application* getNativeApplication();

/// The file for want of which the game has given up during its first frames, and asked the director to end; otherwise
/// empty. A host tells the user. Each launch of a game forgets the last one's.
const std::string& getUnusableFile();
/// Gives up: no level can be reached without that file.
void reportUnusableFile(const std::string& path);
void forgetUnusableFile();
