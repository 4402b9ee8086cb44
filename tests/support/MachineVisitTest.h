#pragma once

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

#include <sstream>

namespace casino {

/// A machine played as a player would, in which a warning on the way is a fault.
class MachineVisitTest : public GameTest {
public:
    void TearDown() override
    {
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << "a warning in play:\n" << warnings;
        GameTest::TearDown();
    }

    void enter(const std::string& key)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    /// Enters the machine and spins in its free spins by the bonus or feature forced; their game's component, or
    /// empty when it has none of that type.
    /// Free spins behind a portal are reached by tapping `portalPick`, a choice or a banner, once it shows.
    template <class FreeSpins>
    Ref<FreeSpins> spinIntoFreeSpins(
        const std::string& key, const std::string& forced, const std::string& portalPick = "")
    {
        enter(key);
        server.force(key, forced);
        tap("Go/Spin");
        if (!portalPick.empty())
            takePortal(portalPick);
        // Behind banners over the reels the free spins are those that the pick starts.
        waitFor(
            "the free spins",
            [&] {
                return FreeSpinGame::instance()
                    && (portalPick.empty() || FreeSpinGame::instance()->hasFreespinGameStarted);
            },
            120);
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->template component<FreeSpins>() : nullptr;
    }

    /// Waits until the portal offers the pick, and takes it.
    void takePortal(const std::string& pick)
    {
        waitFor("the portal", [&] { return isShown(pick) && canTap(find(pick)); }, 60);
        seconds(1);
        tap(pick);
    }

    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    /// Pictures of the screen as it stands, square and wide, named after the width. The resizes are told of, and
    /// are not warnings; nothing else may be.
    void screenshotBothShapes(const std::string& name)
    {
        const std::string before = log.take();
        EXPECT_TRUE(before.empty()) << "a warning in play:\n" << before;
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
            Screen::setSize(size);
            frames(2);
            screenshot(name + "_" + std::to_string(size.width) + ".png");
        }
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
    }

    LogRecorder log;
};

} // namespace casino
