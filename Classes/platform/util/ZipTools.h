#pragma once

#include <mutex>
#include <string>
#include <thread>

/// Unpacks zip archives into the writable folder.
class ZipTools {
public:
    static ZipTools& getInstance();

    /// Unpacks into `folder` of the writable path. The files are written by another thread, which removes the archive
    /// once all of them are. An archive with a name that leaves the folder is refused whole.
    void unZip(const std::string& zipPath, const std::string& folder);
    /// Writes `count` items of `size` bytes, from any thread. False when that fails.
    bool writeToLocal(const std::string& path, const unsigned char* data, int size, int count);
    /// Waits until the files of every earlier `unZip` are written.
    void wait();

private:
    std::mutex _mutex;
    /// Each writer first waits for the one before it.
    std::jthread _writer;
};
