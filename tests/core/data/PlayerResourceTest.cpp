/*
 * Follows player resources through additions, debits and server syncs, and checks both the balance
 * and the shared static changeLog. A log entry's amount is the balance before its transaction,
 * which explains the expected values that lag one step behind.
 */
#include "core/data/PlayerResource.h"

#include "app/player/SlotsPlayer.h"
#include "features/levelup/ExperienceLevelData.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "tests/support/SceneTest.h"

using namespace casino;
using PlayerResourceTest = SceneTest;

TEST_F(PlayerResourceTest, ADebitStartsFromTheServersBalance)
{
    const auto credits = PlayerResource::createResource("credits", 1000);
    // No server balance has been set yet, so nothing is corrected: 1000 - 200 = 800.
    EXPECT_EQ(credits->subtract(200, "balance unknown"), 800);

    Server::shouldHaveCredits = 1000;
    EXPECT_EQ(credits->add(100, "a win is never checked"), 900);
    allowError("Coins desync");
    // The debit finds 900 against the server's 1000, first logs a fix of 100 and then takes 100
    // from 1000, which leaves 900 again. The spin's own entry therefore shows 1000.
    EXPECT_EQ(credits->subtract(100, "spin"), 900);
    EXPECT_EQ(timesLogged("expected 900, server 1000"), 1);

    const auto& log = PlayerResource::changeLog;
    EXPECT_EQ(log[log.count() - 2].reason, "desync fix");
    EXPECT_EQ(log[log.count() - 2].transaction, 100);
    EXPECT_EQ(log.back().amount, 1000);
}

TEST_F(PlayerResourceTest, ExperienceStopsAtTheTopLevel)
{
    // Set before the resource is created, because creating xp writes its amount to this member.
    const auto member = SlotsPlayer::instance()->socialMember = makeShared<SocialMember>();
    ExperienceLevelData::maxLevel = 2;
    const auto xp = PlayerResource::createResource("xp", 10);
    EXPECT_EQ(member->xp, 10);

    member->experienceLevel = 2;
    EXPECT_EQ(xp->add(500, "spin"), 10);
    // The one entry is from the creation; at the top level the refused gain is not logged.
    EXPECT_EQ(PlayerResource::changeLog.count(), 1);
}

TEST_F(PlayerResourceTest, TheLogIsBoundedAndSkipsRepeatedSyncs)
{
    const auto credits = PlayerResource::createResource("credits", 0);
    PlayerResource::logServerCredits(0);
    PlayerResource::logServerCredits(0);
    // One entry from the creation and one from the first sync; the second sync repeats the balance
    // and adds none.
    EXPECT_EQ(PlayerResource::changeLog.count(), 2);

    for (int i = 0; i < 150; ++i)
        credits->add(1, "win");
    EXPECT_EQ(PlayerResource::changeLog.count(), 101);
    // The last win raised the balance from 149 to 150, and the entry holds the amount before it.
    EXPECT_EQ(PlayerResource::changeLog.back().amount, 149);
}

TEST_F(PlayerResourceTest, TheDeveloperViewFiltersTheLogAndCanCauseADesync)
{
    struct LogView : Component, GuiView {
        void onGui() override
        {
            const Gui::Window window(1, area, "Resources");
            PlayerResource::displayLog(false);
        }

        Rect area{20, 20, 900, 400};
    };
    // Finds a drawn control by its exact text and gives its screen point, or nothing if it isn't
    // shown; value() on an empty result throws and so fails the test.
    const auto shown = [](const std::string& text) -> std::optional<Vec2> {
        for (const Gui::ShownControl& control : Gui::shownControls()) {
            if (control.text == text)
                return control.screenPoint;
        }
        return std::nullopt;
    };

    CreditsEconomy::setMultiplier(1);
    const auto credits = SlotsPlayer::instance()->credits = PlayerResource::createResource("credits", 1000);
    // Logged before the view opens, so the entry exists but stays hidden until the Server Syncs
    // control is tapped.
    PlayerResource::logServerCredits(1000);
    spawn<LogView>();
    frames(3);
    EXPECT_TRUE(shown("game start"));
    EXPECT_FALSE(shown("server sync"));

    tapAt(shown("Server Syncs").value());
    tapAt(shown("+100").value());
    frames(2);
    EXPECT_TRUE(shown("server sync"));
    EXPECT_EQ(credits->amount, 1100);
}
