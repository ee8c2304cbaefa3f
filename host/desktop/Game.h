#pragma once

#include "engine/scene/Application.h"
#include "host/desktop/DesktopJava.h"
#include "host/desktop/Options.h"
#include "host/desktop/SaveFolderLock.h"

#include <memory>
#include <optional>

namespace host {

/// One run of the game on the desktop, with or without a window. Make it, then the GL context if there is to be one,
/// then launch it; destroy it before that context. Failures throw std::runtime_error with a line for the user.
class Game {
public:
    /// Checks the folders, points the engine at them and gives it its view, on a surface of the window's size.
    explicit Game(const Options& options);
    /// Ends the scenes, the timers, the listeners and the sound, and commits what is unsaved. Another game may follow
    /// in the process, and starts as the first did.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::GLContextAttributes getGLContextAttributes() const { return _application.getGLContextAttributes(); }
    DesktopJava& getJava() const { return *_java; }
    /// Keeps other games off the save folder, if there is one, until this one ends. Throws when another holds it.
    void holdSaveFolder();
    /// Holds the save folder first.
    void launch();
    /// One frame of the game, not drawn. Throws when the game finds that it lacks a file it cannot do without.
    void step();
    /// Calls the game's hook when this changes something, and holds the sound while in the background.
    void setInBackground(bool inBackground);

private:
    std::shared_ptr<DesktopJava> _java = std::make_shared<DesktopJava>();
    engine::Application& _application;
    std::string _saveFolder;
    std::optional<SaveFolderLock> _saveLock; // let go after the last commit
    bool _inBackground = false;
};

} // namespace host
