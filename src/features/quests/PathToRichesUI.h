#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The top bar's button for the path to riches.
class PathToRichesUI : public RuxoCoroutineBehaviour {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    void updateNodeCount() {}
    void updateToasterIconVisibility() {}
};

} // namespace casino
