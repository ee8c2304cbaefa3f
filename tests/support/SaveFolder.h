#pragma once

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/TempFolder.h"

namespace test {

/// A fresh folder that saves may go to. If the writable path still lies in it when it goes, it first closes the saved
/// values and takes that path back, so that nothing, such as the flush of a game's end, makes it anew.
class SaveFolder : public TempFolder {
public:
    ~SaveFolder()
    {
        if (!engine::FileUtils::getWritablePath().starts_with(path() + "/"))
            return;
        engine::KeyValueStore::close();
        engine::FileUtils::setWritablePath("");
    }
};

} // namespace test
