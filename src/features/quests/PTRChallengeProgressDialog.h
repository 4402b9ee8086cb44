#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class PTRNodeInfo;

/// Shows how far one challenge of the path has come.
class PTRChallengeProgressDialog : public RuxoCoroutineBehaviour {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<PTRNodeInfo>& node, bool isNew, bool isFromButton) {}
    static Held<PTRChallengeProgressDialog> instance() { return nullptr; }
    void onClickClose() {}
};

} // namespace casino
