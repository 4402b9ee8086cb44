#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ShroudScript;

/// The stack of open dialogs.
class Dialog : public RuxoCoroutineBehaviour {
public:
    // TODO(dialogs): keep the stack. Until then these members answer as an inactive feature would.
    static bool isShowing() { return false; }
    static Held<Dialog> instance() { return nullptr; }
    static std::string currentTypeKey() { return {}; }
    bool isDownloadingTexture() const { return false; }
    void resolutionChangeHandler() {}
    Ref<ShroudScript> shroud;
    bool isOpening = false;
    bool isClosing = false;
};

} // namespace casino
