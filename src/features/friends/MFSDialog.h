#pragma once

#include "core/Prelude.h"
#include "platform/base/Value.h"

namespace casino {

class SocialMember;
class Dict;

/// Picks the friends to whom something is sent.
class MFSDialog {
public:
    // TODO(friend selector): not built yet; these members answer as an inactive feature would.
    static bool shouldSurfaceAskForCredits() { return false; }
    enum class Mode { INVITE, CREDITS, SPINS, ASK, CHARMS, MODE_COUNT };
    static void showDialog(const Shared<Dict>& args, bool showImmediately = false);
    static void showDialog(Mode mode, const Shared<SocialMember>& defaultMember = nullptr) {}
    /// Puts the loaded badge under the anchor in D::DATA, and shows both.
    static void badgeLoadCallbackSuccess(std::string assetPath, Value loaded, Shared<Dict> data);
};

} // namespace casino
