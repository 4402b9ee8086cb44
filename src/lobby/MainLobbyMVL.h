#pragma once

#include "lobby/MainLobby.h"

namespace casino {

/// The main lobby of the MVL edition.
class MainLobbyMVL : public MainLobby {
public:
    // TODO(MVL lobby): not built yet; these members answer as an inactive feature would.
    void refreshUserPanel() {}
    bool isOnFirstPage() const { return true; }
    void scrollToFirstPage() {}
    void scrollToLastPage() {}
};

} // namespace casino
