#pragma once

#include <string>

namespace host {

/// Keeps other games off a save folder while it lives. Each game reads the progress once and writes it back whole, so
/// two on one folder would undo each other's wins. The kernel lets go of the lock when the process ends, however it
/// ends, so a game that was killed holds up none that follows.
class SaveFolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, naming the folder, when another game holds it. A folder
    /// that cannot be written to is not locked: the game says so, and keeps nothing there anyway.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    static constexpr const char* kFileName = "tarnaby.lock";

private:
    int _file = -1;
};

} // namespace host
