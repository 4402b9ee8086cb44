#pragma once

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/render/Screen.h"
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
