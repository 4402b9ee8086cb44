#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr int64_t secondsPerDay = 86'400;

/// A new player of the live game, as ./run serves it, who starts, comes back from machines and from the VIP room,
/// starts again and comes back after a week away: each start and each return shows one unasked prompt at most, and
/// what waited behind it comes at a later return.
class ArrivalPlayTest : public GameTest {
public:
    ArrivalPlayTest()
        : GameTest(Tables::Live)
    {
    }

    /// The dialogs that open by themselves, each closed as the back key closes it, and a while given for the next.
    List<std::string> dialogsThatSurface()
    {
        List<std::string> seen;
        seconds(4);
        for (int i = 0; i < 8 && Dialog::isShowing(); ++i) {
            waitFor("a dialog to settle", [] { return !Dialog::isAnimating(); });
            seen.push_back(Dialog::currentTypeKey());
            closeTopDialog();
            seconds(4);
        }
        return seen;
    }

    static int promptsIn(const List<std::string>& seen)
    {
        return static_cast<int>(std::ranges::count_if(
            seen, [](const std::string& key) { return DialogType::find(key)->isArrivalPrompt(); }));
    }

    void playAMachine()
    {
        openMachine("orchard01");
        for (int i = 0; i < 3; ++i) {
            waitUntilIdle();
            server.force("orchard01", "loss");
            spin();
        }
        returnToLobby();
    }

    void visitTheVIPRoom()
    {
        tap(MainLobby::instance()->sceneObject()->find("Foot/Bottom/Bar/VIP"));
        waitFor("the VIP room", [] { return VIPLobby::instance() && !MainLobby::instance(); });
        seconds(2);
        closeDialogs();
        pressKey(KeyCode::Escape);
        waitFor("the lobby", [] { return MainLobby::instance() && !VIPLobby::instance(); });
    }

    /// Each arrival, with what it showed, in the order played.
    List<std::string> arrivals;

    void expectOneAtMost(const std::string& moment, const List<std::string>& seen)
    {
        arrivals.push_back(moment + ": " + join(seen, ", "));
        EXPECT_LE(seen.count(), 1) << moment << ": " << join(seen, ", ");
    }
};

TEST_F(ArrivalPlayTest, AStartAReturnAndAWeekAwayEachShowOneDialogAtMostAndWhatWaitedComesLater)
{
    startToLobby();
    expectOneAtMost("the first start", dialogsThatSurface());

    List<std::string> returns;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        expectOneAtMost(formatText("return {0}", visit), back);
        returns.append(back);
    }
    EXPECT_GE(returns.count(), 2) << "What waited at one return comes at the next: " << join(returns, ", ");

    visitTheVIPRoom();
    expectOneAtMost("the return from the VIP room", dialogsThatSurface());

    restart();
    expectOneAtMost("a start of a returning player", dialogsThatSurface());

    server.advanceClock(8 * secondsPerDay);
    restart();
    const List<std::string> weekAway = dialogsThatSurface();
    expectOneAtMost("a start after a week away", weekAway);

    // What waited behind it comes at the returns after, one at a time: the Sweet Surprize's word and the look back.
    List<std::string> later = weekAway;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        EXPECT_LE(promptsIn(back), 1) << "Return " << visit << " after the week away: " << join(back, ", ");
        later.append(back);
    }
    EXPECT_TRUE(later.contains("likely_to_lapse_intro")) << join(later, ", ");
    EXPECT_TRUE(later.contains("plw_highlights_dialog_sweetheart")) << join(later, ", ");
    for (const std::string& arrival : arrivals)
        std::cout << arrival << "\n";
}

} // namespace

} // namespace casino
