#pragma once

#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The frames of the loaded sprite sheets, by name. The format is in docs/sheets-and-fonts.md.
///
/// They stay for the process: every game of a process reads the same asset folder, so the next game would load the
/// same frames.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Adds all the frames of a sheet, or logs why not and adds none. A loaded sheet is not read again.
    bool addSpriteFramesWithFile(const std::string& path);
    bool isSheetLoaded(const std::string& path) const { return _sheets.contains(path); }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null when there is no such frame, which is reported as a missing asset.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The same without the report, for frames that may well be absent.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrames();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_set<std::string> _sheets;
};

} // namespace engine
