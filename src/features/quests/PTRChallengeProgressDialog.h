#pragma once

#include "core/Prelude.h"

namespace casino {

class PTRNodeInfo;

/// Shows how far one challenge of the path has come.
class PTRChallengeProgressDialog {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<PTRNodeInfo>& node, bool isNew, bool isFromButton) {}
};

} // namespace casino
