#pragma once

#include "core/Prelude.h"

namespace casino {

class PTRNodeInfo;

/// The board of the path to riches.
class PTRGameBoardDialog {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<PTRNodeInfo>& completedNode, bool animateToNextNode, bool isFromButton) {}
};

} // namespace casino
