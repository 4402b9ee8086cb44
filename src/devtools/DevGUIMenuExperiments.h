#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that lists the experiments and the player's variant of each.
class DevGUIMenuExperiments : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

    bool showActiveExperiments = true;
    bool showInactiveExperiments = false;
    bool showLobbyExperiments = false;
    std::string searchFilter;

protected:
    void drawGuts() override;
};

} // namespace casino
