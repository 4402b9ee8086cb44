#pragma once

#include "core/Prelude.h"

namespace casino {

/// The inbox of gifts and requests.
class InboxDialog {
public:
    // TODO(inbox): not built yet; these members answer as an inactive feature would.
    enum class Tab { NONE = -1, CREDITS, SPINS, CHARMS, TAB_COUNT };
    static void showDialog(Tab tab) {}
    static inline bool didLaunchBonusGame = false;
    // TODO(inbox): the row kinds, and the dialog's answers to a send. Until then no inbox dialog is ever open.
    enum class PanelType {
        NONE = -1,
        ACCEPT,
        HELP,
        INVITE,
        RESULTS,
        ASK_FOR_CREDITS,
        THANKS_FOR_CREDITS,
        CHARM,
        COLLECT_INCENTIVE
    };
    static bool isOpen() { return false; }
    static void sentCallback(const List<std::string>& successQids, PanelType panelType) {}
    static void inviteErrorCallback(const List<std::string>& fbIds) {}
};

} // namespace casino
