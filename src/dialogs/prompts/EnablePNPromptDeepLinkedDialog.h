#pragma once

#include "core/Prelude.h"

namespace casino {

/// Sends the player to the device's notification settings.
class EnablePNPromptDeepLinkedDialog {
public:
    // TODO(prompts): not built yet; these members answer as an inactive feature would.
    static void onEnableFromPrompt() {}
    static inline bool awaitingPNState = false;
};

} // namespace casino
