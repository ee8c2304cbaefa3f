/*
 * Holds the conversations in memory after `init` and hands them out by position, without copying.
 */
#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>
#include <vector>

namespace vorn {

// `init` fills this by position, so the order of the fields must match the order of the values
// there.
struct Dialog {
    cc::AnimationID anim;
    std::string text1;
    std::string text2;
    std::string text3;
    int value4 = 0;
};

/// Conversations, each a list of lines.
class RDDialogData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::DialogData;
    bool init() override;

    // The pointer leads into `_dialogs` and must not outlive this object.
    const std::vector<Dialog>* getDialogListByIndex(int index) const { return cc::elementAt(_dialogs, index); }

private:
    std::vector<std::vector<Dialog>> _dialogs;
};

} // namespace vorn
