#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Dict;

/// A dialog's row of share buttons.
class SharingButtons : public RuxoCoroutineBehaviour {
public:
    using Click = Delegate<void(Shared<Dict>)>;

    // TODO(sharing): not built yet; these members answer as an inactive feature would.
    void init(Click facebookClick, Click nativeShareClick, Click closeClick = {}) {}
    void shareWithGameName(const std::string& gameName) {}
    std::string userInputMessage() const { return {}; }
    void nativeShareClick(Shared<Dict> args) {}
};

} // namespace casino
