/*
 * Takes an exclusive flock on a file in the save folder and holds it through the open descriptor.
 * Only a lock held elsewhere makes the constructor throw; other failures are logged and leave the
 * object without a lock.
 */
#include "host/desktop/SaveFolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace host {

SaveFolderLock::SaveFolderLock(const std::string& folder)
{
    // A failure here shows up again when the file is opened below.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Not inherited by the browser that the game may start, which could outlive it.
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0)
        return;

    // Saved first, because close may overwrite errno.
    const int error = errno;
    if (_file >= 0)
        close(std::exchange(_file, -1));
    if (error == EWOULDBLOCK)
        throw std::runtime_error("the save folder " + folder + " is in use by another game");
    engine::log("Cannot lock %s (%s): another game could use it at the same time", path.c_str(), std::strerror(error));
}

SaveFolderLock::~SaveFolderLock()
{
    if (_file >= 0)
        close(_file);
}

} // namespace host
