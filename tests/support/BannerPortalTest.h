#pragma once

#include "platform/sound/Sounds.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {

/// A machine whose bonuses open behind banners over the reels, played as a player would. Nothing that a test plays
/// may warn, whether or not it ends with `finish`.
class BannerPortalTest : public MachinePortalTest {
public:
    void TearDown() override
    {
        log.expectNoWarnings();
        MachinePortalTest::TearDown();
    }

    /// Opens the machine and spins the bonus in, with the sounds heard on the way there forgotten.
    void winBonus(const std::string& machine, const std::string& bonus)
    {
        openToPlay(machine);
        server.force(machine, bonus);
        Sounds::instance().clearPlayed();
        tap("Go/Spin");
    }
};

} // namespace casino
