#pragma once

#include "engine/io/FileUtils.h"
#include "vornCore/component/base/SingletonT.h"

namespace cc {

/// Reads protected assets. In place of a file P the package may hold a descriptor "P.meta" that names two parts: P is
/// the first, with its leading bytes unmasked, followed by the second. A part may be protected in its turn.
class FileEncryptManager : public SingletonT<FileEncryptManager> {
public:
    /// Installs FileUtilsExtendAndroid the first time; later calls do nothing, also after a try that failed. The layer
    /// stays for the process: the game puts it in at launch and nothing of the game takes it out again, so a game that
    /// follows in the process finds it in place.
    static void active();

    /// The file that a descriptor stands for. Empty, after a log line, when the descriptor is cut short, masks more
    /// than its first part holds or leads back to itself.
    static engine::Bytes getUnencryptData(const std::string& metaPath);
    static std::string getUnencryptString(const std::string& metaPath);

private:
    bool _activated = false;
};

/// File utilities whose whole-file reads prefer a file's protected twin.
class FileUtilsExtendAndroid : public engine::FileUtils {
public:
    engine::Bytes getDataFromFile(const std::string& path) override;
    std::string getStringFromFile(const std::string& path) override;
};

} // namespace cc
