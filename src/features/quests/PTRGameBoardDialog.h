#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class PTRNodeInfo;

/// The board of the path to riches.
class PTRGameBoardDialog : public RuxoCoroutineBehaviour {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<PTRNodeInfo>& completedNode, bool animateToNextNode, bool isFromButton) {}
    static Held<PTRGameBoardDialog> instance() { return nullptr; }
    void onClickClose() {}
};

} // namespace casino
