#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/base/Strings.h"
#include "store/CreditsEconomy.h"
#include "tests/features/quests/RaceTables.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/OpenMachine.h"

namespace casino {
namespace {

using KilledBonusPlayTest = MachineVisitTest;

// The game is killed in free spins behind a portal, on the spin that also reached a stop of the race: the server has
// paid both. The next start, by a link to another machine, names each with its amount, and what it names is all that
// the balance rose by. The race's stop is named by the race itself, as its map calls it.
TEST_F(KilledBonusPlayTest, AStartAfterAKilledBonusNamesEachCreditThatTheBalanceGained)
{
    server.overrideTables(raceTables());
    spinIntoFreeSpins<FreeSpinGame>("rhw02", "rhw02_freespin", "Buttons/Button1");
    seconds(2);
    const int64_t shown = SlotsPlayer::instance()->credits->amount;
    const int64_t gained = server.credits() - shown;
    ASSERT_GT(gained, 0);

    openMachineForGood(server, "lls07");
    options.launchUrl = "jaxtrelle://?destination=game:lls07";
    restartEngine();
    launch();
    waitFor("the machine", [] { return GameState::gameKey() == "lls07"; });
    int64_t told = 0;
    List<std::string> dialogs;
    for (int step = 0; step < 80 && dialogs.count() < 8; ++step) {
        seconds(0.5);
        if (!Dialog::isShowing() || Dialog::isAnimating())
            continue;
        const std::string key = Dialog::currentTypeKey();
        dialogs.push_back(key);
        if (key == "bonus_error") {
            EXPECT_EQ(textOf("Sizer/Name"), "HOT ROD RALLY");
            told += tryParseLong(replaceAll(textOf("Sizer/Prize/Credits"), ",", "")).value_or(0);
            screenshot("killed_bonus_told.png");
        } else if (key == "generic") {
            const std::string message = textOf("Sizer");
            const std::string named = "Vault Run – ";
            const size_t at = message.find(named);
            if (at != std::string::npos) {
                screenshot("killed_bonus_race_named.png");
                const std::string amount =
                    message.substr(at + named.size(), message.find('\n', at) - at - named.size());
                told += tryParseLong(replaceAll(amount, ",", "")).value_or(0);
            }
        }
        closeTopDialog();
    }
    EXPECT_TRUE(dialogs.contains("bonus_error")) << join(dialogs, ", ");
    EXPECT_EQ(told, gained) << "told of at the start: " << join(dialogs, ", ");
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

} // namespace
} // namespace casino
