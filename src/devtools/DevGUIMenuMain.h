#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The root page: how long the app has run, the link it was started from, the install date and the player's log of
/// credits and experience.
class DevGUIMenuMain : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
