/*
 * Drives a machine from the lobby through play to pictures of the screen, and holds the log to
 * account: warnings fail the test at each picture and again at teardown.
 */
#include "tests/support/MachineVisitTest.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/render/Screen.h"

#include <sstream>

namespace casino {

void MachineVisitTest::TearDown()
{
    // Runs before the base teardown, so what that logs is not judged here.
    log.expectNoWarnings();
    GameTest::TearDown();
}

void MachineVisitTest::enter(const std::string& key)
{
    startToLobby();
    openMachine(key);
    waitUntilIdle();
}

void MachineVisitTest::takePortal(const std::string& pick)
{
    // Being shown is not enough: the pick must also take a tap, within 60 seconds.
    waitFor("the portal", [&] { return isShown(pick) && canTap(find(pick)); }, 60);
    seconds(1);
    tap(pick);
}

void MachineVisitTest::expectCreditsAgree()
{
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    // Equal totals could hide a correction that made them equal, so a red entry fails too.
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
}

void MachineVisitTest::screenshotBothShapes(const std::string& name, const std::function<void(PixelSize)>& look)
{
    // Taken before the first resize, so a warning from play is not mixed with the resizes' own
    // lines.
    const std::string before = log.take();
    EXPECT_TRUE(before.empty()) << "a warning in play:\n" << before;
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        frames(2);
        screenshot(name + "_" + std::to_string(size.width) + ".png");
        if (look)
            look(size);
    }
    std::istringstream told(log.take());
    for (std::string line; std::getline(told, line);)
        EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
}

} // namespace casino
