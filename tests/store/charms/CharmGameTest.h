#pragma once

#include "platform/render/Screen.h"
#include "tests/store/StoreTest.h"

namespace casino {

/// The whole game, with what the charm tests share.
class CharmGameTest : public StoreTest {
public:
    /// At 16:9, then at 4:3.
    void shootBoth(const std::string& name)
    {
        screenshot(name + "_16x9.png");
        Screen::setSize({1024, 768});
        seconds(0.5);
        screenshot(name + "_4x3.png");
        Screen::setSize({1280, 720});
        seconds(0.5);
    }
};

} // namespace casino
