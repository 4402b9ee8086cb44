/*
 * Plays the dialogs that ask for a bet before a mystery-gift machine starts, as a player meets
 * them in the lobby. Each test first unlocks the machine, then opens a dialog in one of three
 * ways: by tapping the tile, by the game's own request for an initial bet, or straight from a
 * template. It then reads labels and visibility by scene path, and checks what a tap or a closing
 * leaves behind: the machine and bet launched, an answer in the arguments, or nothing at all.
 * Wager sets and the event's time range are global, so they are set before the dialog that should
 * show them opens.
 */
#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonMysteryGift.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanel.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/selectbet/MysteryGiftSelectBetDialog.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeSelectBetDialog.h"
#include "tests/store/StoreTest.h"
#include "tests/store/mysterygift/GiftDialogs.h"
#include "tests/store/mysterygift/SelectBetTable.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

constexpr const char* giftMachine = "gen08";
constexpr const char* plainTemplate = "Mystery Gift/Mystery Gift Select Bet";

class MysteryGiftSelectBetTest : public StoreTest {
public:
    void startUnlocked()
    {
        startToLobby();
        closeDialogs();
        // The machine opens at level 3, as though the player had reached it; the bets keep their own levels.
        LobbyGame::find(giftMachine)->isUnlocked = true;
        // The tile was already laid out when the flag changed, so it is refreshed after the flag
        // is set, never before.
        LobbyOption::activeGameOption(giftMachine)->refreshButton();
    }

    void askForTheBet()
    {
        // The call must answer that it is asking for a bet, not that it launched. The dialog
        // itself may come some frames later, hence the wait.
        EXPECT_EQ(
            LobbyGame::find(giftMachine)->askInitialBetOrTryLaunch(true), LobbyGame::LaunchResult::ASK_INITIAL_BET);
        waitForDialog(MysteryGiftBaseSelectBetDialog::DIALOG_TYPE);
    }

    /// The plain dialog belongs to no row of the table, so it opens from its template as a type of its own name.
    void openPlain(Shared<Dict> args) { openPlain(plainTemplate, args); }

    void openPlain(const std::string& templateName, Shared<Dict> args)
    {
        // One string serves twice: it names the template to queue, and it is the dialog type to
        // wait for.
        queueGiftTemplate(templateName, args);
        waitForDialog(templateName);
    }

    static List<std::string> betTexts()
    {
        // Reads Bet 0 to Bet 3 in order, so comparing the whole list checks the order of the bets
        // as well as their amounts.
        List<std::string> texts;
        for (int bet = 0; bet < 4; ++bet)
            texts.push_back(textOf("Sizer/Bets/Bet " + toText(bet) + "/Label"));
        return texts;
    }
};

TEST_F(MysteryGiftSelectBetTest, TheTileAsksForTheBetAndTheMachineStartsOnIt)
{
    startUnlocked();
    const Shared<LobbyOption> option = LobbyOption::activeGameOption(giftMachine);
    // The next step reaches through the option to its button, so the test stops here if the
    // machine has no such option.
    ASSERT_TRUE(option && option->isMysteryGift1X2());
    tap(option->button->sceneObject());
    waitForDialog(MysteryGiftBaseSelectBetDialog::DIALOG_TYPE);
    seconds(1);
    screenshots("sweet_surprize_select_bet");

    // The lowest, the highest below the gift's minimum, the lowest that qualifies, and the highest, locked by level.
    expectOfferedBets({{"1,000"}, {"2,000"}, {"3,000", false, true}, {"1,000,000", true}});
    // The figure that the machine will show as its minimum, where the dialog said only "the minimum".
    EXPECT_EQ(textOf("Sizer/Subheader"), "Minimum bet 3,000");
    EXPECT_TRUE(isShown("Sizer/Close"));
    // The dialog was awaited under the base class's type key, which does not tell which class
    // answered. The cast does.
    EXPECT_TRUE(Dialog::current().as<SweetSurprizeSelectBetDialog>());
    const Ref<Renderer> logo = find("Sizer/Logo")->component<Renderer>();
    EXPECT_TRUE(logo->material() && logo->material()->mainTexture()) << "The logo was not put in place.";

    // Index 2 is the third bet in the table above, so the spin panel must come up with 3,000.
    takeBetAndPlay(*this, 2, giftMachine, 3000);
}

// The sweet beside the bets named the machine's cupcake by its emoji and showed the stock one, where the machine's
// reels paint its own drawing of it.
TEST_F(MysteryGiftSelectBetTest, TheSweetBesideTheBetsIsTheMachinesOwnDrawing)
{
    startUnlocked();
    askForTheBet();
    const Ref<SceneObject> candy = find("Sizer/Candy");
    ASSERT_TRUE(candy);
    const Ref<RichText> text = candy->component<RichText>();
    ASSERT_TRUE(text);
    // The emoji stays in the text even when a picture is drawn for it, so the text alone cannot
    // tell the two drawings apart. The text's own set of inline pictures can.
    ASSERT_TRUE(containsText(text->text(), "\U0001F9C1")) << text->text();
    ASSERT_TRUE(text->inlinePictures()) << "The dialog shows the stock cupcake.";

    const Shared<const DataNode> record = Resources::data(std::string("machines/") + giftMachine + "/machine");
    // The expected path is worked out from the machine's own record: its theme gives the symbol
    // frame, and the frame gives the texture of symbol M3.
    const std::string cupcake = SymbolArt::textureOf(SymbolFrame::themed(record->get("theme"), giftMachine), "M3");
    // Checks the expectation itself first. If the lookup fell back to some other texture, the
    // comparison at the end would prove nothing about the cupcake.
    ASSERT_TRUE(containsText(cupcake, "art/gen08/symbols/cupcake")) << cupcake;
    const Shared<Texture> picture = text->inlinePictures()->pictureOf("\U0001F9C1", 300);
    ASSERT_TRUE(picture);
    // Only the beginning of the name is compared, so a texture whose name goes on after the
    // symbol's path still matches.
    EXPECT_TRUE(picture->name.starts_with(cupcake)) << picture->name;
}

TEST_F(MysteryGiftSelectBetTest, ClosingOrTheBackKeyLaunchesNothing)
{
    startUnlocked();
    // The helper runs the first lambda twice, once for the close button and once for the back key,
    // so it must be able to open the dialog again from the lobby. The second lambda runs after
    // each closing and checks that no bet was noted for the machine.
    expectClosingLaunchesNothing(
        *this, [this] { askForTheBet(); },
        [] { EXPECT_EQ(LobbyGame::find(giftMachine)->progressiveMysteryBetAmount, 0); });
}

TEST_F(MysteryGiftSelectBetTest, TheBetsLieAroundTheGiftsMinimumOfTheMachinesWagerSet)
{
    startUnlocked();
    // A small set of its own, whose gift needs a bet of 50.
    SlotsWagerSets::populateAllWagerSets({JSON::parse(R"({"key_name": "small", "mystery_gift_min_bet": 50,
        "wagers": [{"wager": 10}, {"wager": 20}, {"wager": 50}, {"wager": 100}, {"wager": 500}]})")});
    // The entry refers to the set by its key name, so the set is populated first, and both are in
    // place before the dialog works out its bets.
    SlotsWagerSets::addGameWagerSetEntry(giftMachine, "small");
    askForTheBet();
    // With a minimum of 50, the lowest bet is 10, the highest below the minimum is 20, the lowest
    // that qualifies is 50 and the highest of all is 500. The 100 falls between the last two and
    // is not offered.
    EXPECT_EQ(betTexts(), (List<std::string>{"10", "20", "50", "500"}));
    EXPECT_EQ(textOf("Sizer/Subheader"), "Minimum bet 50");
}

TEST_F(MysteryGiftSelectBetTest, WithoutTheCloseButtonTheBackKeyStillCloses)
{
    startUnlocked();
    // The arguments leave out the close-button flag, and that alone hides the button.
    openPlain(Dict::create(D::GAME_KEY, std::string(giftMachine)));
    EXPECT_FALSE(isShown("Sizer/Close"));
    pressKey(KeyCode::Escape);
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing());
}

TEST_F(MysteryGiftSelectBetTest, TheHotStreakShowsOnlyWhileGiftsComeMoreOften)
{
    startUnlocked();
    openPlain(Dict::create(D::GAME_KEY, std::string(giftMachine), D::SHOW_CLOSE_BUTTON, true));
    seconds(2);
    EXPECT_FALSE(find("Sizer/Hot Streak"));
    tap("Sizer/Close");
    seconds(2);

    // The range began a minute ago and ends in an hour, so the event is running now and does not
    // end during the test. The dialog is opened anew afterwards, since the first one was shown
    // without the event.
    MysteryGift::increasedMysteryGiftChanceRange =
        makeShared<GameTimerRange>(GameTimer::currentTime() - 60, GameTimer::currentTime() + 3600);
    ASSERT_TRUE(MysteryGift::isIncreasedMysteryGiftChance());
    openPlain(Dict::create(D::GAME_KEY, std::string(giftMachine), D::SHOW_CLOSE_BUTTON, true));
    waitFor("the hot streak", [] { return isShown("Sizer/Hot Streak"); });
    seconds(1);
    screenshots("mystery_gift_select_bet_hot_streak");
    // The renderer is fetched while the dialog is open and looked at after it has closed. If the
    // reference is empty by then, the last check passes as well.
    const Ref<Renderer> hotStreak = find("Sizer/Hot Streak")->component<Renderer>();
    tap("Sizer/Bets/Bet 1");
    seconds(2);
    // Closing gives the image back.
    EXPECT_FALSE(hotStreak && hotStreak->material()->mainTexture());
}

TEST_F(MysteryGiftSelectBetTest, WithoutAKnownGameTheMachineBeingPlayedIsOffered)
{
    startUnlocked();
    // Entering the machine gives the dialog something to fall back on when the key in its
    // arguments matches no game.
    openMachine(giftMachine);
    openPlain(Dict::create(D::GAME_KEY, std::string("no_such_machine")));
    // These are the same four amounts that the machine's own tile offers, so the unknown key was
    // replaced by the machine being played.
    EXPECT_EQ(betTexts(), (List<std::string>{"1,000", "2,000", "3,000", "1,000,000"}));
    tap("Sizer/Bets/Bet 0");
    seconds(2);
    EXPECT_EQ(Dialog::current(), nullptr);
}

TEST_F(MysteryGiftSelectBetTest, TheSecretWheelsChooserShowsItsMachinesCabinetBesideTheBets)
{
    startUnlocked();
    // The test keeps hold of the arguments because the dialog puts the chosen bet into this same
    // dictionary, where the last line reads it.
    const Shared<Dict> args = Dict::create(D::GAME_KEY, std::string(giftMachine));
    openPlain("Mystery Gift/Secret Wheel Select Bet", args);
    seconds(1);
    const Ref<LobbyOptionButtonMysteryGift> cabinet =
        Dialog::current()->sceneObject()->find("Sizer/Cabinet/Tile")->component<LobbyOptionButtonMysteryGift>();
    ASSERT_TRUE(cabinet && cabinet->option);
    // Compares the game object itself, so a cabinet showing another machine's option would fail.
    EXPECT_EQ(cabinet->option->game, LobbyGame::find(giftMachine));
    EXPECT_EQ(betTexts(), (List<std::string>{"1,000", "2,000", "3,000", "1,000,000"}));
    screenshots("secret_wheel_select_bet");
    tap("Sizer/Bets/Bet 1");
    seconds(2);
    // Bet 1 is the second in the list, 2,000, and the answer is the plain number without the
    // label's comma.
    EXPECT_EQ(args->get<int64_t>(D::ANSWER), 2000);
}

} // namespace

REGISTER_DIALOG_SAMPLE(MysteryGiftBaseSelectBetDialog::DIALOG_TYPE, [](GameTest&) {
    MysteryGiftBaseSelectBetDialog::showDialog(
        Dict::create(D::GAME_KEY, std::string(giftMachine), D::SHOW_CLOSE_BUTTON, true));
});

} // namespace casino
