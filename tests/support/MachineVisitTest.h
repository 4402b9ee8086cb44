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
    template <class FreeSpins>
    /// Free spins that are one of a portal's choices are reached by taking the choice of that place.
    Ref<FreeSpins> spinIntoFreeSpins(const std::string& key, const std::string& forced, int choice = -1)
    {
        enter(key);
        server.force(key, forced);
        tap("Go/Spin");
        if (choice >= 0) {
            const std::string place = "Choices/Choice" + std::to_string(choice);
            waitFor("the choice", [&] { return isShown(place); }, 60);
            tap(place);
        }
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->template component<FreeSpins>() : nullptr;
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
