/*
 * Checks how the lobby tile, the rush of sweets over the machine and the lobby notice respond to
 * the events that make gifts or big slices come more often. The events are global time ranges,
 * where null means that no event runs. A test sets them first, then lays the tile out again,
 * enters the machine or opens the notice, and looks at what is active. Several tests also end the
 * event, or leave it out, to see that the effects go away.
 */
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMysteryGift.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/sweetsurprize/SweetSurpriseAnimation.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr const char* giftMachine = "gen08";

Shared<GameTimerRange> running()
{
    // Starts a minute back and ends an hour ahead, so the present lies well inside it and no wait
    // in these tests outlasts it.
    return makeShared<GameTimerRange>(GameTimer::currentTime() - 60, GameTimer::currentTime() + 3600);
}

class MysteryGiftTileTest : public GameTest {
public:
    void startInTheLobby()
    {
        // The big slice's event counts only for players in its experiment.
        server.overrideTables(
            DataNode::parse(R"({"login": {"irka": {"big_slice_increase_chance": {"enabled": true}}}})"));
        // The tables answer the login, so they must be overridden before the game starts and logs
        // in.
        startToLobby();
        closeDialogs();
    }

    static Ref<LobbyOptionButtonMysteryGift> tile()
    {
        // The cast gives null when the button is of another class, which the first test asserts
        // against.
        return LobbyOption::activeGameOption(giftMachine)->button.as<LobbyOptionButtonMysteryGift>();
    }

    /// Lays the tile out again, as the list does when it scrolls the machine back into view.
    static void setUpAgain(const Ref<LobbyOptionButtonMysteryGift>& button)
    {
        button->setup(button->option, button->page, 0, 0);
    }
};

TEST_F(MysteryGiftTileTest, TheChanceIconFollowsItsOwnKindsEventAndTheGlowTheMysteryGiftsEvent)
{
    startInTheLobby();
    const Ref<LobbyOptionButtonMysteryGift> button = tile();
    ASSERT_TRUE(button) << "The pinned tile of a mystery-gift machine is of its own class.";
    const Shared<LobbyGame> game = LobbyGame::find(giftMachine);
    using Type = LobbyGame::MysteryGiftType;
    struct Case {
        Type type;
        bool giftEvent;
        bool sliceEvent;
        bool icon;
        bool throbs;
    };
    // The icon needs the event of the machine's own kind, while the glow follows the mystery
    // gift's event whatever the kind. A big-slice machine during a gift event therefore throbs
    // without an icon. Rows that throb are followed by rows that must not, so a throbber left over
    // from the row before would show.
    const Case cases[] = {
        {Type::MYSTERY_GIFT, true, false, true, true},
        {Type::MYSTERY_GIFT, false, true, false, false},
        {Type::BIG_SLICE, false, true, true, false},
        {Type::BIG_SLICE, true, false, false, true},
        {Type::NONE, true, true, false, true},
        {Type::MYSTERY_GIFT, false, false, false, false},
    };
    for (const Case& each : cases) {
        game->mysteryGiftType = each.type;
        MysteryGift::increasedMysteryGiftChanceRange = each.giftEvent ? running() : nullptr;
        MysteryGift::increasedBigSliceChanceRange = each.sliceEvent ? running() : nullptr;
        // The kind and both ranges are set before this call, because the layout is what turns them
        // into an icon and a throbber.
        setUpAgain(button);
        EXPECT_EQ(button->mysteryGiftIncreasedChanceIcon->isActive(), each.icon)
            << static_cast<int>(each.type) << each.giftEvent << each.sliceEvent;
        // A tile laid out again once the event is over stops throbbing.
        EXPECT_EQ(static_cast<bool>(button->flameThrobber), each.throbs)
            << static_cast<int>(each.type) << each.giftEvent << each.sliceEvent;
    }
    // The loop changed the shared game record and left it with the last row's kind, so the kind is
    // stated again here.
    game->mysteryGiftType = Type::MYSTERY_GIFT;
}

TEST_F(MysteryGiftTileTest, TheGlowThrobsToOneAndAHalfAfterEachSecondAndWithoutAGlowNothingThrobs)
{
    startInTheLobby();
    MysteryGift::increasedMysteryGiftChanceRange = running();
    const Ref<LobbyOptionButtonMysteryGift> button = tile();
    setUpAgain(button);
    const Ref<Transform> glow = button->mysteryGiftIncreasedChanceIconGlowSizer->transform();
    // The resting size is taken before any frame runs, and the peak is measured against it. With a
    // scale of 1.5, a glow resting at 0.8 would have to reach about 1.2.
    const float rest = glow->localScale().x;
    float largest = rest;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        largest = std::max(largest, glow->localScale().x);
    }
    // Frames need not land exactly on the peak, hence the tolerance.
    EXPECT_NEAR(largest / rest, LobbyOptionButtonMysteryGift::THROB_SCALE, 0.05);
    screenshot("mystery_gift_tile_throbbing.png");

    // The tile is throbbing at this point, so the second layout must also drop the throbber it
    // already has, besides starting no new one.
    button->mysteryGiftIncreasedChanceIconGlowSizer = nullptr;
    setUpAgain(button);
    EXPECT_FALSE(button->flameThrobber);
}

TEST_F(MysteryGiftTileTest, TheSweetsRushOverTheMachineLoopsOnlyWhileGiftsComeMoreOften)
{
    startInTheLobby();
    MysteryGift::increasedMysteryGiftChanceRange = running();
    openMachine(giftMachine);
    waitFor("the spin panel", [] { return isShown("Go/Spin"); });
    const Ref<SceneObject> rush = find("Gift/Rush");
    ASSERT_TRUE(rush);
    const auto animation = rush->component<SweetSurpriseAnimation>();
    // The icon may not exist yet when the machine opens, so the wait checks for it before asking
    // whether it is active.
    waitFor("the rush", [&] { return animation->rushIcon && animation->rushIcon->isActive(); }, 15);
    seconds(2);
    screenshot("sweet_surprize_rush.png");
    EXPECT_NEAR(animation->parent->transform()->localPosition().y, 0, 0.01) << "The set has slid into view.";
    waitFor("the rush to go", [&] { return !animation->rushIcon->isActive(); }, 10);

    // Once the event is over both sets are put away, and stay away.
    MysteryGift::increasedMysteryGiftChanceRange = nullptr;
    // The first wait gives the running loop time to come to its end and put the sets away. The
    // second would catch a loop that started again.
    seconds(12);
    EXPECT_FALSE(find("Gift/Rush/Qualified"));
    EXPECT_FALSE(find("Gift/Rush/Not Qualified"));
    seconds(12);
    EXPECT_FALSE(animation->rushIcon->isActive());
}

TEST_F(MysteryGiftTileTest, TheChanceNoticesRushPlaysDuringTheEventAndIsGoneOutsideIt)
{
    startInTheLobby();
    LobbyGame::pinnedMysteryGiftGames = {LobbyGame::find(giftMachine)};
    // The running event comes first, so the second pass also shows that nothing of the first
    // notice's rush carries over.
    for (const bool isRunning : {true, false}) {
        MysteryGift::increasedMysteryGiftChanceRange = isRunning ? running() : nullptr;
        // Each case comes as the next return's one prompt.
        ToDoList::beginArrival();
        IncreaseMysteryGiftChanceMOTD::showDialog("");
        waitFor("the notice", [] { return Dialog::currentTypeKey() == IncreaseMysteryGiftChanceMOTD::DIALOG_KEY; });
        // The candy may be on screen for only some of the 300 frames, so one sighting in any frame
        // counts. A single look at the end could miss it.
        bool burst = false;
        for (int frame = 0; frame < 300; ++frame) {
            frames(1);
            burst |= isShown("Sizer/Rush/Set/Candy");
        }
        EXPECT_EQ(burst, isRunning);
        EXPECT_EQ(isShown("Sizer/Rush/Set"), isRunning);
        Dialog::close();
        // Closes whatever else may have come up after the notice, so that the next pass starts
        // from a clear lobby.
        closeDialogs();
    }
}

} // namespace

} // namespace casino
