#include "app/GameState.h"
#include "app/Glb.h"
#include "app/Layers.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/picking/PickingGameBase.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "devtools/DevGUIMenuInGameOnly.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "games/gen08/Gen08.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/data/SymbolDisplayInfo.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/LogRecorder.h"

#include <algorithm>
#include <random>

namespace casino {

namespace {

class MachinePlayTest : public GameTest {
public:
    void enter(const std::string& key)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    /// The picking bonus that is being played, if any.
    static Ref<PickingGameBase> board()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying ? ChallengeGame::instance().as<PickingGameBase>() : nullptr;
    }

    /// The picking round of the modular bonus that is being played, if any.
    static Ref<ModularPickingGameVariant> modularRound()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        const auto game = isPlaying ? ChallengeGame::instance().as<ModularChallengeGame>() : nullptr;
        ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
        return round ? round->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
    }

    static bool isBoardShown() { return board() || modularRound(); }

    /// A challenge bonus of a machine's own class, which lays out its own items, if one is being played.
    static bool isOwnChallengeShown()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying && ChallengeGame::instance() && !isBoardShown()
            && !ChallengeGame::instance().as<ModularChallengeGame>();
    }

    /// Taps whatever the bonus offers, twice at a time now and then, until it ends.
    void playOwnChallenge()
    {
        const std::string picture = "challenge_" + GameState::gameKey();
        seconds(1);
        screenshot(picture + ".png");
        for (int taps = 0; isOwnChallengeShown(); ++taps) {
            if (taps == 1000)
                throw Fault("The challenge bonus does not end");
            if (taps == 12)
                screenshot(picture + "_under_way.png");
            if (const Ref<SceneObject> item = bonusButton()) {
                const Vec2 place = screenPointOf(item);
                tap(item);
                if (taps % 3 == 0)
                    tapAt(place);
            }
            seconds(0.3);
        }
    }

    /// Taps button after button, whether the game is ready for it or not.
    void playBoard()
    {
        const std::string picture = "picking_" + GameState::gameKey();
        seconds(1);
        screenshot(picture + ".png");
        for (int taps = 0; isBoardShown(); ++taps) {
            if (taps == 1000)
                throw Fault("The picking bonus does not end");
            if (taps == 16)
                screenshot(picture + "_under_way.png");
            // Every third pick is a double tap, whose second half must take nothing.
            const bool isDouble = taps % 3 == 0;
            if (board() && board()->getButtonLengthInRound() == 0) {
                // A stage without picks, such as a wheel, is played by what it offers to tap.
                if (const Ref<SceneObject> item = bonusButton())
                    tap(item);
            } else if (board()) {
                if (!board()->anyButtonsAvailableToSelect())
                    screenshot(picture + "_revealed.png");
                const Ref<SceneObject> button =
                    board()->getButtonUsingIndexAndRound(taps % board()->getButtonLengthInRound());
                // A board may switch its buttons' touch off once one is picked; a finger then meets what lies there.
                if (!button || canTap(button))
                    tap(button);
                else
                    tapAt(screenPointOf(button));
                if (isDouble && button)
                    tapAt(screenPointOf(button));
            } else if (const Ref<ModularPickingGameVariant> round = modularRound(); !round->itemList.empty()) {
                if (round->getLeftoverList().empty())
                    screenshot(picture + "_revealed.png");
                // A revealed item no longer takes taps, so this taps the screen where it lies.
                const Vec2 place = screenPointOf(round->itemList[taps % round->itemList.count()]->sceneObject());
                tapAt(place);
                if (isDouble)
                    tapAt(place);
            }
            seconds(0.3);
        }
    }

protected:
    bool showsOwnBonus() override { return isBoardShown(); }
    void playOwnBonus() override { playBoard(); }

    /// Names the pictures that showStep() takes; empty takes none.
    std::string stepPicture;
    int stepCount = 0;

    void showStep(const std::string& what)
    {
        if (!stepPicture.empty() && stepCount < 12)
            screenshot(stepPicture + "_" + std::to_string(++stepCount) + "_" + what + ".png");
    }

public:
    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }
};

/// Walks every machine as a player would. A warning in that walk is a fault of the machine's content or code, so
/// the walk fails on one and names the machine, for whoever added it.
class EveryMachineTest : public MachinePlayTest, public testing::WithParamInterface<std::string> {
public:
    void TearDown() override
    {
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << "The machine " << GetParam() << " logged a warning in its walk:\n" << warnings;
        MachinePlayTest::TearDown();
    }

    LogRecorder log;
};

TEST_P(EveryMachineTest, PaysWhatTheServerBooks)
{
    const std::string key = GetParam();
    enter(key);
    screenshot("machine_" + key + ".png");
    for (int i = 0; i < 8; ++i) {
        spin();
        expectCreditsAgree();
    }
}

TEST_P(EveryMachineTest, ItsPickingBonusesArePaidHoweverFastThePlayerTaps)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    bool isBetRaised = false;
    for (const DataNode& recipe : record->get("bonuses").items()) {
        if (const std::string type = recipe["type"].asString(); type != "pickem" && type != "pick_rounds")
            continue;
        if (!SlotBaseGame::instance())
            enter(key);
        // Once: a machine of several boards would reach the highest bet, where the button no longer takes a tap.
        if (!std::exchange(isBetRaised, true))
            tap("Bet Up");
        server.force(key, recipe["name"].asString(key + "_pickem"));
        tap("Go/Spin");
        // Banners over the reels may stand before the board: one of them is picked first.
        waitFor("the board", [this] { return isBoardShown() || bonusButton(); });
        if (!isBoardShown() && !isOwnChallengeShown()) {
            tap(bonusButton());
            waitFor("the board", [] { return isBoardShown() || isOwnChallengeShown(); });
        }
        if (isOwnChallengeShown())
            playOwnChallenge();
        else
            playBoard();
        // The summary brings in its amounts one after another.
        seconds(4);
        screenshot("summary_" + key + ".png");
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
        spin();
    }
}

TEST_P(EveryMachineTest, EachOfItsBonusesIsPlayedToItsEndAndPaid)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    enter(key);
    tap("Bet Up");
    // A portal is played into each bonus that it can lead to.
    List<std::string> names;
    List<DataNode> recipes = record->get("bonuses").items();
    for (const DataNode& feature : record->get("features").items())
        recipes.append(feature["bonuses"].items());
    for (const DataNode& recipe : recipes) {
        if (recipe["type"].asString() == "portal") {
            for (const DataNode& lead : recipe["bonuses"].items())
                names.push_back(lead["name"].asString());
        } else if (record->get("bonuses").items().contains(recipe)) {
            names.push_back(recipe["name"].asString(recipe["type"].asString()));
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        server.force(key, name);
        tap("Go/Spin");
        stepPicture = "bonus_" + key + "_" + name;
        stepCount = 0;
        seconds(5);
        showStep("started");
        seconds(5);
        showStep("playing");
        waitUntilIdle();
        showStep("back");
        stepPicture.clear();
        expectCreditsAgree();
    }
    spin();
}

TEST_P(EveryMachineTest, EachOfItsFeaturesPlaysToItsEndAndPays)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    if (record->get("features").items().empty())
        return;
    enter(key);
    for (const DataNode& recipe : record->get("features").items()) {
        const std::string type = recipe["type"].asString();
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force(key, recipe["name"].asString(type));
        tap("Go/Spin");
        seconds(3);
        screenshot("feature_" + key + "_" + type + ".png");
        waitUntilIdle();
        screenshot("feature_" + key + "_" + type + "_paid.png");
        if (const int64_t won = SlotsPlayer::instance()->credits->amount - before; won > 0) {
            EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(won))
                << "The panel shows all that the " << type << " paid.";
        }
        expectCreditsAgree();
    }
    spin();
    expectCreditsAgree();
}

/// Whether the developer panel shows this mystery-gift key of the machine as one that plays a gift.
bool hasMysteryGiftKey(int index)
{
    const Shared<SlotGameData> data = SlotBaseGame::instance()->slotGameData;
    return GameState::game() && GameState::game()->mysteryGiftType != LobbyGame::MysteryGiftType::NONE && data
        && data->mysteryGiftForcedOutcomeData.hasIndex(index)
        && data->mysteryGiftForcedOutcomeData[index]->getInt("id") != 0;
}

// Every key of the developer panel, and every outcome that a machine or its modules put on one, must be one that the
// server can play: the machine's own tiers, at stops that lie on its strips. A key that the panel shows with an outcome
// must also start a spin, or a tester's press would be lost without a word.
TEST_P(EveryMachineTest, EachOfItsForcedKeysIsPlayedToItsEndAndPaid)
{
    const std::string key = GetParam();
    struct Key {
        std::string name;
        KeyCode code;
        std::optional<int> mysteryGift;
    };
    List<Key> keys;
    for (const auto& row : DevGUIMenuInGameOnly::keyRows) {
        for (const auto& button : row) {
            if (button.character)
                keys.push_back({button.character, button.code, std::nullopt});
        }
    }
    for (size_t i = 0; i < DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyCodes.size(); ++i) {
        keys.push_back({DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyStrings[i],
            DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyCodes[i], static_cast<int>(i)});
    }
    enter(key);
    Data::debugMode = true;
    int forced = 0;
    for (const auto& [name, code, mysteryGift] : keys) {
        SCOPED_TRACE("the key " + name + " of " + key);
        const bool hasOutcome =
            mysteryGift ? hasMysteryGiftKey(*mysteryGift) : SlotBaseGame::instance()->checkForcedOutcomes(name);
        pressKey(code);
        frames(2);
        if (isMachineIdle()) {
            EXPECT_FALSE(hasOutcome) << "The key has an outcome, yet starts no spin.";
            continue;
        }
        ++forced;
        waitUntilIdle();
        expectCreditsAgree();
    }
    Data::debugMode = false;
    RecordProperty("forced_keys", forced);
}

TEST_P(EveryMachineTest, AVisitShowsEachWinItsAmountAndEndsInTheLobby)
{
    const std::string key = GetParam();
    const auto picture = [&](const std::string& step) { screenshot("visit_" + key + "_" + step + ".png"); };
    startToLobby();
    openMachine(key);
    picture("01_arrived");
    waitUntilIdle();
    picture("02_idle");
    tap("Go/Spin");
    seconds(0.5);
    picture("03_spinning");
    waitUntilIdle();

    for (const char* kind : {"win", "big_win"}) {
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force(key, kind);
        tap("Go/Spin");
        waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
        seconds(1.5);
        picture(std::string("04_") + kind);
        seconds(3);
        picture(std::string("05_") + kind + "_later");
        waitUntilIdle();
        const int64_t won = SlotsPlayer::instance()->credits->amount - before;
        EXPECT_GT(won, 0) << kind;
        EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(won))
            << "The panel shows what the " << kind << " paid.";
        expectCreditsAgree();
    }

    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
    seconds(1);
    picture("06_autospin");
    waitUntilIdle();
    EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0) << "The autospins have all been played.";
    expectCreditsAgree();

    tap("Bar/Paytable");
    seconds(2);
    for (int page = 1; page < 12 && textOf("Paytables/Subhead") != "Legal"; ++page) {
        picture("07_paytable_" + std::to_string(page));
        tap("Paytables/Next");
        seconds(1);
    }
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal") << "The pay table's pages lead to its last.";
    picture("07_paytable_legal");
    closeDialogs();

    Overlay::instance()->top->clickLobbyButton();
    reachLobby();
    seconds(1);
    picture("08_lobby");
    EXPECT_FALSE(SlotBaseGame::instance());
}

// Each page tells of this machine: every special symbol says what it does here, and every bonus has its own name,
// words and picture, so that no two pages look alike.
TEST_P(EveryMachineTest, ItsPayTableTellsOfEachOfItsSpecialSymbolsAndBonuses)
{
    const std::string key = GetParam();
    enter(key);
    LogRecorder log;
    tap("Bar/Paytable");
    seconds(1.5);
    screenshot("paytable_" + key + "_symbols.png");
    const Shared<SlotGameData> data = SlotGameData::find(key);
    ASSERT_TRUE(data);
    for (const SymbolDisplayInfo& symbol : data->symbolDisplayInfoList) {
        if (symbol.isPaytableSpecial) {
            EXPECT_TRUE(showsText(symbol.name)) << symbol.keyName;
            EXPECT_TRUE(showsText(symbol.description)) << symbol.keyName;
        }
    }
    List<std::string> seen;
    for (const std::string& bonusKey : data->bonusGames) {
        tap("Paytables/Next");
        seconds(1);
        screenshot("paytable_" + key + "_" + bonusKey + ".png");
        const Shared<BonusGame> bonus = BonusGame::find(bonusKey);
        ASSERT_TRUE(bonus);
        EXPECT_TRUE(showsText(bonus->name)) << bonusKey;
        EXPECT_FALSE(bonus->description.empty()) << bonusKey;
        EXPECT_TRUE(showsText(bonus->description)) << bonusKey;
        EXPECT_FALSE(seen.contains(bonus->name + bonus->description)) << bonusKey << " reads as another bonus does";
        seen.push_back(bonus->name + bonus->description);
    }
    const std::string logged = log.take();
    EXPECT_EQ(logged.find("Failed to load"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Could not find"), std::string::npos) << logged;
    closeDialogs();
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachineTest,
    testing::ValuesIn(Files::folderNames(Resources::folder() + "/machines")),
    [](const auto& info) { return info.param; });

/// Random bets and stops. CASINO_SPINS asks for a longer run, and CASINO_SPIN_MACHINE for another machine.
TEST_F(MachinePlayTest, TheBalanceStaysTrueThroughRandomPlay)
{
    const char* wanted = std::getenv("CASINO_SPINS");
    const char* machine = std::getenv("CASINO_SPIN_MACHINE");
    std::mt19937 dice(7);
    startToLobby();
    server.setCredits(1'000'000'000);
    restartEngine();
    enter(machine ? machine : "nile01");
    for (int left = wanted ? std::stoi(wanted) : 25; left > 0 && !HasFailure(); --left) {
        SpinPanel::instance()->setWager(static_cast<int>(dice() % 4));
        tap("Go/Spin");
        if (dice() % 2 == 0) {
            frames(static_cast<int>(dice() % 40));
            SpinPanel::instance()->clickStop();
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, TheBetButtonsAndTheStopButtonWorkByTaps)
{
    enter("canyon01");
    const int64_t first = SpinPanel::betAmount();
    tap("Bar/Bet Up");
    EXPECT_GT(SpinPanel::betAmount(), first);
    tap("Bar/Bet Down");
    EXPECT_EQ(SpinPanel::betAmount(), first);
    tap("Bar/Max Bet");
    const int64_t most = SpinPanel::betAmount();
    EXPECT_GT(most, first);
    EXPECT_FALSE(canTap(find("Bar/Bet Up")));
    tap("Bar/Bet Down");
    ASSERT_LT(SpinPanel::betAmount(), most);

    tap("Go/Spin");
    tap("Go/Stop");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ASecondStartWhileASpinIsStartingIsRefusedAndNotCharged)
{
    enter("bullion01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    // Two starts in one frame, as when an autospin and a held-over reminder to go on meet.
    ASSERT_TRUE(game->validateSpin());
    EXPECT_FALSE(game->validateSpin());
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount());
    waitUntilIdle();
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AutospinPlaysItsCountAndGivesTheButtonsBack)
{
    enter("orchard01");
    const int spinsBefore = GameExperience::totalSpinCount;
    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
    seconds(1);
    screenshot("autospin.png");
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, TheViewportFitLeavesOmittedLayersAlone)
{
    enter("orchard01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<Camera> sky = find("Background Camera")->component<Camera>();
    const Ref<Camera> frame = find("Frame Camera")->component<Camera>();
    const float spacing = game->symbolVerticalSpacingWorld;
    game->gameScaler = SceneObject::create("Game Scaler", game->transform());
    game->layersToOmitNewCenteringOn = 1 << Layers::ID_SLOT_BACKGROUND;
    sky->sceneObject()->setLayer(Layers::ID_SLOT_BACKGROUND);

    for (int i = 0; i < 2; ++i) {
        game->StartCoroutine(game->fitViewport());
        frames(2);
    }
    EXPECT_FLOAT_EQ(game->symbolVerticalSpacingWorld, spacing * ReelGame::FULL_HEIGHT_SCALE);
    EXPECT_FLOAT_EQ(sky->transform()->worldScale().y, 1);
    EXPECT_EQ(sky->viewport.height, 1);
    EXPECT_LT(frame->viewport.height, 0.9f);
    EXPECT_GT(frame->viewport.height, 0.6f);
}

TEST_F(MachinePlayTest, ASwipeDownAReelSpins)
{
    enter("orchard01");
    const Vec2 middle(Screen::width() / 2.0f, Screen::height() / 2.0f);
    drag(middle + Vec2(0, 150), middle - Vec2(0, 150));
    frames(5);
    EXPECT_TRUE(SlotBaseGame::instance()->isGameBusy());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, TheTestersKeyWorksOnlyInDebugMode)
{
    enter("orchard01");
    Data::debugMode = false;
    pressKey(KeyCode::G);
    EXPECT_FALSE(SlotBaseGame::instance()->isGameBusy());

    Data::debugMode = true;
    pressKey(KeyCode::G);
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); });
}

TEST_F(MachinePlayTest, ABetThatCannotBePaidIsNotTaken)
{
    enter("orchard01");
    SlotsPlayer::instance()->credits->amount = SpinPanel::betAmount() - 1;
    EXPECT_FALSE(SlotBaseGame::instance()->validateSpin());
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, SpinPanel::betAmount() - 1);
}

TEST_F(MachinePlayTest, ThePayTableOpensAndTheLobbyIsOneTapAway)
{
    enter("nile01");
    LogRecorder log;
    tap("Bar/Paytable");
    seconds(2);
    screenshot("paytable.png");
    EXPECT_TRUE(Dialog::isShowing());
    tap("Paytables/Next");
    seconds(1);
    screenshot("paytable_bonus.png");
    tap("Paytables/Next");
    seconds(1);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal");
    EXPECT_EQ(textOf("PageCopyright/Title"), "Lucky Reels Originals");
    screenshot("paytable_legal.png");
    const std::string logged = log.take();
    EXPECT_EQ(logged.find("Failed to load"), std::string::npos)
        << "A bonus without a picture of its own looks for none.";
    EXPECT_EQ(logged.find("license"), std::string::npos) << "Every machine names its licence.";
    closeDialogs();
    Overlay::instance()->top->clickLobbyButton();
    reachLobby();
    seconds(1);
    screenshot("lobby.png");
    EXPECT_FALSE(SlotBaseGame::instance());
}

TEST_F(MachinePlayTest, FreeSpinsRunToTheirSummaryAndArePaid)
{
    enter("orchard01");
    tap("Bet Up");
    server.force("orchard01", "orchard01_free_spins");
    LogRecorder log;
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_EQ(log.take().find("already registered"), std::string::npos) << "The free spins are cleaned up once.";
    seconds(9);
    screenshot("free_spins.png");

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    screenshot("free_spins_summary.png");
    tap("Sizer/Collect");
    seconds(2);
    screenshot("free_spins_paid.png");
    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
    spin();
}

// What a bonus is built from (its template, the scene made for it from the machine's record, its summary's template)
// goes when it ends, and the next bonus of the visit builds it again and plays as whole.
TEST_F(MachinePlayTest, EachBonusOfAVisitBuildsWhatItIsMadeFromAndLetsItGoWhenItEnds)
{
    enter("orchard01");
    const std::string path = "machines/orchard01/free_spins";
    const Shared<DialogType> summary = DialogType::find(BonusSummary::DIALOG_TYPE);
    Shared<const DataNode> lastScene;
    for (int bonus = 0; bonus < 2; ++bonus) {
        SCOPED_TRACE(bonus);
        server.force("orchard01", "orchard01_free_spins");
        tap("Go/Spin");
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        // Asked for again while it is loaded, a template is the one that the bonus was made from.
        const Ref<SceneObject> freeSpins = Templates::load(path);
        const Shared<const DataNode> scene = Resources::data(path);
        ASSERT_TRUE(freeSpins);
        EXPECT_NE(scene, lastScene) << "made again for this bonus";
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
        const Ref<SceneObject> summaryTemplate = summary->dialogTemplate();
        tap("Sizer/Collect");
        waitUntilIdle();
        EXPECT_FALSE(FreeSpinGame::instance());
        EXPECT_FALSE(freeSpins);
        EXPECT_FALSE(summaryTemplate);
        EXPECT_FALSE(summary->hasTemplate());
        EXPECT_FALSE(BonusGameManager::instance()->sceneObject()->componentInChildren<BonusGamePresenter>())
            << "nothing of the bonus is kept";
        expectCreditsAgree();
        lastScene = scene;
    }
    spin();
}

TEST_F(MachinePlayTest, AReshuffleDealsTheStoppedSymbolsAgainAndPaysTheNewDeal)
{
    enter("saloon01");
    server.force("saloon01", "reshuffle");
    tap("Go/Spin");
    waitFor("the reshuffle",
        [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
    const SymbolMatrix dealt =
        SlotBaseGame::instance()->outcome->getArrayReevaluations()[0]->getStringListList("reevaluated_matrix");
    seconds(0.3);
    screenshot("reshuffle_dealing.png");
    waitUntilIdle();
    screenshot("reshuffle_dealt.png");
    const auto& engine = SlotBaseGame::instance()->engine;
    for (int reel = 0; reel < dealt.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        for (int row = 0; row < dealt[reel].count(); ++row)
            EXPECT_EQ(shown[shown.count() - 1 - row]->name, dealt[reel][row]) << reel << ", " << row;
    }
    expectCreditsAgree();
    spin();
}

/// Plays a forced reshuffle whose symbols whirl about a centre, and checks the cells that it leaves.
class WhirledReshufflePlayTest : public MachinePlayTest {
public:
    void playReshuffle(const std::string& key, const std::string& feature)
    {
        enter(key);
        server.force(key, feature);
        tap("Go/Spin");
        waitFor("the reshuffle",
            [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
        const SymbolMatrix dealt =
            SlotBaseGame::instance()->outcome->getArrayReevaluations()[0]->getStringListList("reevaluated_matrix");
        for (const int step : {1, 2, 3, 4}) {
            seconds(2);
            screenshot("whirl_" + key + "_" + std::to_string(step) + ".png");
        }
        waitUntilIdle();
        screenshot("whirl_" + key + "_landed.png");

        // The matrix lists each reel from the bottom; a marked cell pays, and so shows, as the wild.
        const auto& engine = SlotBaseGame::instance()->engine;
        for (int reel = 0; reel < dealt.count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsAt(reel);
            for (int row = 0; row < dealt[reel].count(); ++row) {
                const std::string& name = dealt[reel][row];
                const Shared<SlotSymbol>& symbol = shown[shown.count() - 1 - row];
                EXPECT_EQ(symbol->name, name.ends_with("-TW") ? std::string("WD") : name) << reel << ", " << row;
                EXPECT_EQ(symbol->sceneObject()->layer(), Layers::ID_SLOT_REELS) << reel << ", " << row;
            }
        }
        expectCreditsAgree();
        spin();
        expectCreditsAgree();
    }

    /// Reshuffles of spins with and without wins of their own: the arrangement's wins are paid once either way.
    void playReshuffles(const std::string& key, const std::string& feature)
    {
        enter(key);
        int winless = 0;
        for (int round = 0; round < 8; ++round) {
            server.force(key, feature);
            tap("Go/Spin");
            waitFor("the reshuffle",
                [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });
            winless += !SlotBaseGame::instance()->outcome->hasSubOutcomes();
            waitUntilIdle();
            expectCreditsAgree();
        }
        EXPECT_GT(winless, 0) << "no reshuffle came at the stop of a spin without wins";
    }
};

TEST_F(WhirledReshufflePlayTest, EachReshuffleIsPaidOnceWhetherOrNotItsSpinWon)
{
    playReshuffles("twister01", "twister01_twister");
}

TEST_F(WhirledReshufflePlayTest, NoSpinStartsBeforeAReshuffleThatWinsNothingHasBeenHandledToItsEnd)
{
    enter("larkmoor01");
    server.force("larkmoor01", "loss");
    spin();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();

    // The same stops again, and an arrangement that leaves every symbol where it is, so that neither pays: the rollup
    // of nothing ends while the reels' own handling of the stop is still to run.
    std::string matrix;
    for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
        const auto shown = game->engine->getVisibleSymbolsAt(reel);
        std::string names;
        for (int row = shown.count() - 1; row >= 0; --row)
            names += (names.empty() ? "\"" : ", \"") + shown[row]->serverName() + "\"";
        matrix += (matrix.empty() ? "[" : ", [") + names + "]";
    }
    std::string stops;
    for (const int stop : game->outcome->getReelStops())
        stops += (stops.empty() ? "" : ", ") + std::to_string(stop);
    server.force("larkmoor01", "loss");
    game->debugReelMessageTextFile = R"({"reel_stops": [)" + stops
        + R"(], "reevaluations": [{"type": "symbol_shuffle", "reevaluated_matrix": [)" + matrix
        + R"(], "outcomes": []}]})";
    tap("Go/Spin");
    waitFor(
        "the remix", [] { return SlotBaseGame::instance()->outcome && SlotBaseGame::instance()->engine->isStopped(); });

    // A player who taps the moment the button lights up must not start a spin under the end of the last one.
    for (int frame = 0; frame < 3000 && !isMachineIdle(); ++frame)
        frames(1);
    server.force("larkmoor01", "loss");
    tap("Go/Spin");
    waitUntilIdle();
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(WhirledReshufflePlayTest, ATornadoLandsEachSymbolInItsCellAndTurnsTheMarkedOnesWild)
{
    playReshuffle("twister01", "twister01_twister");
}

TEST_F(WhirledReshufflePlayTest, AReelRemixLandsEachSymbolInItsCellAndTurnsTheMarkedOnesWild)
{
    playReshuffle("larkmoor01", "larkmoor01_remix");
}

/// Plays one of the stacked creatures of the totem machine to its end.
class StackedMajorPlayTest : public MachinePlayTest {
public:
    static std::string topOf(int reel)
    {
        const auto shown = SlotBaseGame::instance()->engine->getVisibleSymbolsAt(reel);
        return shown.empty() ? std::string() : shown[0]->name;
    }

    void trigger(const std::string& feature, const std::string& symbol)
    {
        enter("totem01");
        server.force("totem01", feature);
        tap("Go/Spin");
        waitFor("the overlays", [symbol] { return isShown("Totem/Overlays/" + symbol + " Right"); });
        screenshot("stacked_" + feature + "_overlays.png");
    }

    /// The overlays have become the trigger's tall symbols (which a win that it shows splits), and whatever is left
    /// of them splits when the next spin starts.
    void expectTallSymbolsThenSplit(const std::string& feature, const std::string& symbol)
    {
        waitFor("the overlays to give way", [symbol] { return !isShown("Totem/Overlays/" + symbol + " Left"); });
        EXPECT_EQ(topOf(0).substr(0, symbol.size()), symbol);
        EXPECT_EQ(topOf(4).substr(0, symbol.size()), symbol);
        waitUntilIdle();
        screenshot("stacked_" + feature + "_end.png");
        expectCreditsAgree();
        tap("Go/Spin");
        frames(2);
        EXPECT_NE(topOf(0), symbol + "-4A");
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(StackedMajorPlayTest, TheWolfLinksTheMiddleReelsIntoOneGreatWolfForItsRespin)
{
    trigger("totem01_wolf", "M3");
    waitFor("the linked wolf", [] { return topOf(1) == "M3-3A-3A"; });
    screenshot("stacked_totem01_wolf_linked.png");
    waitFor("the respin", [] { return isShown("Totem/Howl"); });
    screenshot("stacked_totem01_wolf_respin.png");
    expectTallSymbolsThenSplit("totem01_wolf", "M3");
}

TEST_F(StackedMajorPlayTest, InFreeSpinsTheWolfLinksTheTallerMiddleReels)
{
    enter("totem01");
    server.force("totem01", "totem01_free_wolf");
    tap("Go/Spin");
    const auto top = [](int reel) {
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        const auto shown = game && game->engine ? game->engine->getVisibleSymbolsAt(reel) : SlotEngine::Symbols{};
        return shown.empty() ? std::string() : shown[0]->name;
    };
    waitFor("the linked wolf of the free spins", [&] { return top(1) == "M3-4A-3A"; }, 300);
    screenshot("stacked_totem01_free_wolf_linked.png");
    waitFor(
        "the side reels' tall wolves", [&] { return top(0).starts_with("M3") && !isShown("Totem/Overlays/M3 Left"); },
        300);
    EXPECT_EQ(top(4).substr(0, 2), "M3");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
    tap("Sizer/Collect");
    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
}

TEST_F(StackedMajorPlayTest, TheBearTurnsTheMarkedCellsWildBeforeTheWinsAreShown)
{
    trigger("totem01_bear", "M2");
    seconds(2.2);
    screenshot("stacked_totem01_bear_claws.png");
    waitUntilIdle();
    EXPECT_GE(SlotBaseGame::instance()->engine->getSymbolCount("WD"), 2);
    expectTallSymbolsThenSplit("totem01_bear", "M2");
}

TEST_F(StackedMajorPlayTest, InFreeSpinsTheBearTurnsOnlyThatSpinsMarkedCellsWild)
{
    // An earlier spin's cells, read again, are wild already and would be turned into themselves.
    LogRecorder log;
    enter("totem01");
    server.force("totem01", "totem01_free_bear");
    tap("Go/Spin");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
    tap("Sizer/Collect");
    waitUntilIdle();
    EXPECT_EQ(log.take(), "");
    expectCreditsAgree();
}

TEST_F(StackedMajorPlayTest, TheEagleLocksItsFeathersThroughTheRespins)
{
    trigger("totem01_eagle", "M1");
    waitFor("a respin", [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
    seconds(1.5);
    screenshot("stacked_totem01_eagle_respin.png");
    expectTallSymbolsThenSplit("totem01_eagle", "M1");
}

TEST_F(MachinePlayTest, AFreeSpinPickRevealsTheServersMajorAndTheOthers)
{
    enter("forest01");
    tap("Bet Up");
    server.force("forest01", "forest01_free_spins_M2");
    tap("Go/Spin");
    waitFor("the pick", [] { return FreeSpinGame::instance() && isShown("Pick/Mushroom0"); });
    seconds(4);
    screenshot("pick_major.png");
    tap("Pick/Mushroom2");
    seconds(0.6);
    EXPECT_TRUE(isShown("Pick/Mushroom2/M2"));
    seconds(2.5);
    screenshot("pick_major_revealed.png");
    for (const char* other : {"Mushroom0", "Mushroom1", "Mushroom3"})
        EXPECT_FALSE(isShown(std::string("Pick/") + other + "/M2")) << other;
    waitFor("the free spins", [] { return FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(3);
    screenshot("pick_major_spins.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, StickyRespinsHoldTheFeatureSymbolAndPayEachRespin)
{
    enter("temple01");
    server.force("temple01", "sticky_respins");
    tap("Go/Spin");
    waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
    ASSERT_EQ(SlotBaseGame::instance()->outcome->getReevaluationSpins().count(), 3);
    seconds(4);
    screenshot("sticky_respins.png");
    waitUntilIdle();
    screenshot("sticky_respins_paid.png");
    expectCreditsAgree();
    EXPECT_FALSE(SlotBaseGame::instance()->hasReevaluationSpinsRemaining());
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ATugOfWarJackpotPlaysOverTheReelsIsPaidAndCanBeWonAgain)
{
    enter("viking01");
    for (int jackpot = 1; jackpot <= 2; ++jackpot) {
        SCOPED_TRACE("jackpot " + std::to_string(jackpot));
        const int64_t before = SlotsPlayer::instance()->credits->amount;
        server.force("viking01", "viking01_tug_of_war");
        tap("Go/Spin");
        waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
        seconds(1);
        screenshot("tug_jackpot_" + std::to_string(jackpot) + ".png");
        EXPECT_TRUE(SlotBaseGame::instance()->sceneObject()->isActive()) << "the reels stay under the board";
        // Every jackpot opens on covered shields, whatever the one before revealed.
        const List<Ref<PickingGameBasePickItem>> items =
            find("Jackpot/Screen/Round0")->componentsInChildren<PickingGameBasePickItem>();
        ASSERT_EQ(items.size(), 9u);
        for (const Ref<PickingGameBasePickItem>& item : items) {
            EXPECT_FALSE(item->sceneObject()->find("Coins")->isActive()) << item->sceneObject()->path();
            EXPECT_GT(item->sceneObject()->find("Cover")->transform()->localScale().x, 0)
                << "a revealed cover shrinks to nothing";
        }
        waitUntilIdle();
        screenshot("tug_jackpot_" + std::to_string(jackpot) + "_paid.png");
        EXPECT_FALSE(isShown("Jackpot/Screen"));
        frames(1);
        EXPECT_EQ(SlotBaseGame::instance()
                      ->sceneObject()
                      ->componentsInChildren<ModularChallengeGame>(Include::Inactive)
                      .size(),
            1u)
            << "each jackpot's board goes when it is paid";
        EXPECT_GT(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount());
        expectCreditsAgree();
    }
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AShieldTappedWhileTheLastOneIsStillCountedShowsThatItMustWait)
{
    enter("viking01");
    server.force("viking01", "viking01_tug_of_war");
    tap("Go/Spin");
    waitFor("the jackpot board", [] { return isShown("Jackpot/Screen/Round0"); }, 120);
    const auto round = [] { return find("Jackpot/Screen/Round0")->component<ModularPickingGameVariant>(); };
    waitFor("the shields to take a tap", [&] { return round() && round()->inputEnabled(); });
    const List<Ref<PickingGameBasePickItem>> items =
        find("Jackpot/Screen/Round0")->componentsInChildren<PickingGameBasePickItem>();
    ASSERT_EQ(items.size(), 9u);
    tap(items[0]->sceneObject());
    seconds(0.4);
    ASSERT_FALSE(round()->inputEnabled()) << "the first shield is still being revealed";
    tap(items[1]->sceneObject());
    frames(2);
    EXPECT_TRUE(items[1]->pickAnimator->isInState("refused")) << "the tap is seen, not silently lost";
    frames(6);
    screenshot("tug_jackpot_tap_refused.png");
    waitFor("the next pick", [&] { return round()->inputEnabled(); });
    EXPECT_FALSE(items[1]->isRevealed) << "a refused tap takes no pick";
    EXPECT_FALSE(items[1]->sceneObject()->find("Coins")->isActive());
    tap(items[1]->sceneObject());
    seconds(1);
    EXPECT_TRUE(items[1]->isRevealed);
    tap(items[2]->sceneObject());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AFreeSpinPickSetsHowManySpinsAreLeft)
{
    enter("viking01");
    server.force("viking01", "free_spins");
    tap("Go/Spin");
    waitFor("the stones", [] { return FreeSpinGame::instance() && isShown("Pick/Holder3/Stone"); }, 120);
    seconds(1);
    screenshot("spin_pick.png");
    EXPECT_TRUE(FreeSpinGame::instance()->endlessMode);
    tap("Pick/Holder1/Stone");
    seconds(1.2);
    EXPECT_EQ(textOf("Pick/Holder1/Value"), "8 FREE SPINS");
    EXPECT_FALSE(FreeSpinGame::instance()->endlessMode);
    seconds(2);
    screenshot("spin_pick_revealed.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ASpinALineWinAndABigWinAreShownAsTheyPay)
{
    enter("temple01");
    tap("Go/Spin");
    frames(20);
    screenshot("spinning.png");
    waitUntilIdle();

    server.force("temple01", "win");
    tap("Go/Spin");
    waitFor("the win", [] { return SpinPanel::betAmount() > 0 && SlotBaseGame::instance()->isSpinBlocked(); });
    seconds(2);
    screenshot("line_win.png");
    waitUntilIdle();
    expectCreditsAgree();

    server.force("temple01", "big_win");
    tap("Go/Spin");
    waitFor("the big win", [] { return SlotBaseGame::instance()->isBigWinAnimating(); }, 120);
    seconds(2.5);
    screenshot("big_win.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, EachSizeOfBigWinHasItsOwnCelebration)
{
    enter("canyon01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    struct Size {
        int superFrom;
        int megaFrom;
        Ref<SceneObject> shown;
        const char* picture;
    };
    // A forced big win pays at least the big-win mark, so moving the other marks down to it chooses the size.
    for (const Size& size : {Size{1'000'000, 1'000'000, game->bigWin, "big_win_big.png"},
             Size{Glb::BIG_WIN_THRESHOLD, 1'000'000, game->superWin, "big_win_super.png"},
             Size{Glb::BIG_WIN_THRESHOLD, Glb::BIG_WIN_THRESHOLD, game->megaWin, "big_win_mega.png"}}) {
        Glb::SUPER_WIN_THRESHOLD = size.superFrom;
        Glb::MEGA_WIN_THRESHOLD = size.megaFrom;
        server.force("canyon01", "big_win");
        tap("Go/Spin");
        waitFor("the big win", [&] { return game->isBigWinAnimating(); }, 120);
        seconds(2.5);
        screenshot(size.picture);
        ASSERT_TRUE(size.shown);
        EXPECT_EQ(game->bigWinSceneObject->name(), size.shown->name() + "(Clone)");
        waitUntilIdle();
        expectCreditsAgree();
    }
}

class WheelPlayTest : public MachinePlayTest {
public:
    /// By the bonus's name where the machine has a wheel within its wheel.
    void winWheel(const std::string& key, const std::string& bonus = "wheel")
    {
        enter(key);
        tap("Bet Up");
        server.force(key, bonus);
        tap("Go/Spin");
    }

    void swipe(const Ref<SceneObject>& wheel, float sense)
    {
        const Vec2 hub = screenPointOf(wheel);
        drag(hub + Vec2{140 * sense, 110}, hub + Vec2{-140 * sense, 110}, 6);
    }

    /// What is written on the slice that stands under a pointer, which is so many degrees clockwise from the top.
    static int64_t amountUnder(const Ref<SceneObject>& wheel, float pointerDegrees = 0)
    {
        for (const Ref<Label>& label : wheel->componentsInChildren<Label>()) {
            // A slice that leads to another bonus shows no amount and pays nothing itself.
            if (std::abs(deltaAngle(label->transform()->eulerAngles().z, -pointerDegrees)) < 1)
                return label->text().empty() ? 0 : parseLong(replaceAll(label->text(), "\n", ""));
        }
        return -1;
    }

    static int64_t shownPayout()
    {
        return CreditsEconomy::multipliedCredits(BonusGamePresenter::instance()->currentPayout);
    }

    void collect(const std::string& picture)
    {
        // A slice of wow01's wheel flies on around the globe, which plays to its end before the summary.
        for (int step = 0; step < 400 && BonusGamePresenter::instance()->isGameActive; ++step) {
            for (const char* path : {"Globe/Spin", "Landmarks/Landmark2/Button"}) {
                if (const Ref<SceneObject> target = find(path); target && canTap(target))
                    tap(target);
            }
            seconds(0.5);
        }
        waitFor("the end", [] { return !BonusGamePresenter::instance()->isGameActive; });
        screenshot(picture);
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(WheelPlayTest, APortalLeadsToAWheelThatPaysEachSliceOnWhichItStops)
{
    winWheel("carnival01");
    waitFor("the portal", [] { return isShown("Root1/Pick Me"); });
    seconds(1);
    screenshot("portal.png");
    tap("Root1/Pick Me");
    EXPECT_FALSE(canTap(find("Root0/Pick Me")));
    seconds(2.4);
    screenshot("portal_revealed.png");

    // A double tap spins once: the second spin is still the server's to come.
    waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
    const Vec2 spinButton = screenPointOf(find("Stage/Spin"));
    tapAt(spinButton);
    tapAt(spinButton);
    const Ref<SceneObject> wheel = find("Stage/Wheel");
    waitFor("the first prize", [] { return shownPayout() > 0; });
    const int64_t first = shownPayout();
    EXPECT_EQ(amountUnder(wheel), first);

    // The player is told that a second spin follows: the button pulses again beside the wheel's own words.
    const Ref<ColorTween> flash = find("Stage/Spin/Flash")->component<ColorTween>();
    EXPECT_FALSE(flash->isEnabled()) << "The button pulses only while it waits.";
    waitFor("the second spin", [this] { return canTap(find("Stage/Spin")); });
    EXPECT_TRUE(flash->isEnabled());
    EXPECT_TRUE(showsText("Spin the wheel twice, and keep both prizes."));
    seconds(0.5);
    screenshot("wheel.png");
    swipe(wheel, 1);
    waitFor("the second prize", [&] { return shownPayout() > first; });
    EXPECT_EQ(amountUnder(wheel), shownPayout() - first);
    collect("wheel_won.png");
}

TEST_F(WheelPlayTest, AWheelWithWideSlicesStopsInTheMiddleOfItsPrize)
{
    // By swipe, and then by button.
    winWheel("million01");
    for (const bool bySwipe : {true, false}) {
        waitFor("the wheel", [this] { return isShown("Stage/Spin") && canTap(find("Stage/Spin")); });
        seconds(1);
        if (bySwipe)
            swipe(find("Stage/Wheel"), -1);
        else
            tap("Stage/Spin");
        waitFor("the prize", [] { return shownPayout() > 0; });
        EXPECT_EQ(amountUnder(find("Stage/Wheel")), shownPayout());
        seconds(1.2);
        screenshot(bySwipe ? "wheel_million.png" : "wheel_million_by_button.png");
        collect("wheel_million_won.png");
        if (bySwipe) {
            server.force("million01", "wheel");
            tap("Go/Spin");
        }
    }
}

TEST_F(WheelPlayTest, EachLitPointerWinsTheSliceUnderIt)
{
    // By swipe, and then by button.
    winWheel("wow01", "wow01_wheel");
    for (const bool bySwipe : {true, false}) {
        tap("Stage/Pick4");
        seconds(0.4);
        screenshot("wheel_wow01_pick.png");
        waitFor("the wheel", [] { return isShown("Spin Frame/Spin"); });
        const Ref<SceneObject> wheel = find("Panel/Wheel");
        if (bySwipe)
            swipe(wheel, 1);
        else
            tap("Spin Frame/Spin");
        waitFor(
            "the rollup", [] { return textOf("Stage/Win/Amount").find_first_of("123456789") != std::string::npos; });

        int64_t sum = 0;
        for (int pin = 0; pin < 3; ++pin) {
            if (find("Panel/Pin" + toText(pin))->componentInChildren<Sprite>()->color() == Color::white())
                sum += amountUnder(wheel, 36.0f * (pin - 1));
        }
        EXPECT_EQ(sum, shownPayout());
        collect("wheel_wow01_won.png");
        if (bySwipe) {
            server.force("wow01", "wow01_wheel");
            tap("Go/Spin");
        }
    }
}

TEST_F(MachinePlayTest, ABonusThatCannotBeLoadedDoesNotHoldTheMachine)
{
    enter("orchard01");
    SlotResourceMap::getData("orchard01")->freeSpinTemplatePath = "machines/orchard01/lost";
    for (const char* error :
        {"Failed to instantiate", "We failed to load bonus game", "Failed to show bonus game", "desync"})
        expectError(error);
    server.force("orchard01", "free_spins");
    spin();
    spin();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(MachinePlayTest, ABonusWithoutAPresenterIsGivenUpAndTheMachineSpinsOn)
{
    enter("million01");
    // Any template will do that is not a bonus.
    SlotResourceMap::getData("million01")->bonusTemplatePath = "kit/bonus/wheel_hub";
    for (const char* error : {"does not contain a BonusGamePresenter", "desync"})
        expectError(error);
    server.force("million01", "wheel");
    spin();
    EXPECT_FALSE(BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive);
    EXPECT_TRUE(SpinPanel::instance()->isButtonsEnabled);
    spin();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(MachinePlayTest, ABonusLeftBeforeItsSummaryIsToldOfOnceAtTheNextStart)
{
    enter("orchard01");
    server.force("orchard01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const int64_t booked = server.credits();

    // The player quits in the middle of the free spins, which the server has paid already.
    restart();
    waitForText("YOU WON A BONUS");
    seconds(1);
    screenshot("missed_bonus.png");
    EXPECT_TRUE(showsText("ORCHARD RICHES"));
    tap("Sizer/Ok");
    closeDialogs();
    exchangeBatch();
    EXPECT_EQ(server.credits(), booked);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());

    restart();
    closeDialogs();
    seconds(2);
    EXPECT_FALSE(showsText("YOU WON A BONUS")) << "The summary was seen.";

    // A bonus whose summary is shown is not told of again.
    openMachine("orchard01");
    waitUntilIdle();
    server.force("orchard01", "free_spins");
    spin();
    restart();
    seconds(2);
    EXPECT_FALSE(showsText("YOU WON A BONUS"));
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(MachinePlayTest, LockedWildsStayOverTheSpinningReels)
{
    enter("hive01");
    server.force("hive01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the last free spin",
        [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
        },
        300);
    seconds(0.4);
    screenshot("sticky_wilds.png");
    const int locked = find("Sticky Symbols")->children().count();
    EXPECT_GT(locked, 0);

    waitFor("the reels to take over", [] { return !isShown("Sticky Symbols"); });
    EXPECT_GE(FreeSpinGame::instance()->engine->getSymbolCount("WD"), locked);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FlamesOnTheLastReelSendSparklesThatAddTheServersSpins)
{
    // Moonrise Hollow's moons lock in a look of their own, and its sparkles turn to face the count.
    startToLobby();
    for (const std::string key : {"hot01", "qorvex03"}) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        bool hasSeenSparkle = false;
        for (int round = 0; round < 3 && !hasSeenSparkle; ++round) {
            server.force(key, "free_spins");
            tap("Go/Spin");
            waitFor(
                "the last free spin",
                [&] {
                    const Ref<SceneObject> sparkles = find("Sparkles");
                    if (!hasSeenSparkle && sparkles) {
                        for (const Ref<SceneObject>& row : sparkles->children()) {
                            if (row->children()[0]->isActive()
                                && row->children()[0]->transform()->localPosition().length() > 1.2f) {
                                hasSeenSparkle = true;
                                screenshot(key + "_sparkle.png");
                                // The sparks are laid out in art units, and must come out about a cell's size.
                                const Ref<Particles> sparks = row->children()[0]->component<Particles>();
                                EXPECT_TRUE(sparks && sparks->particleCount() > 0);
                                EXPECT_LT(sparks ? sparks->bounds().size.x : 0, 2.5f);
                            }
                        }
                    }
                    const Held<FreeSpinGame> game = FreeSpinGame::instance();
                    return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
                },
                400);
            seconds(0.4);
            screenshot(key + "_locked.png");
            waitUntilIdle();
            expectCreditsAgree();
        }
        EXPECT_TRUE(hasSeenSparkle);
        returnToLobby();
    }
}

TEST_F(MachinePlayTest, SlidingWildsSwayWhileTheReelsSpinAndLandOnTheServersCells)
{
    enter("tide01");
    server.force("tide01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "wilds that stay",
        [] {
            const Ref<SceneObject> stickies = find("Sticky Symbols");
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return stickies && !stickies->children().empty() && game && !game->engine->isStopped();
        },
        300);
    const Ref<SceneObject> stickies = find("Sticky Symbols");
    const Ref<SceneObject> sticky = stickies->children()[0];
    const float before = sticky->transform()->localPosition().y;
    seconds(0.3);
    screenshot("sliding_wilds_sway.png");
    EXPECT_NE(sticky->transform()->localPosition().y, before) << "it sways while the reels spin";

    waitFor(
        "the last free spin",
        [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
        },
        300);
    waitFor("the reels to take over", [] { return !isShown("Sticky Symbols"); });
    screenshot("sliding_wilds_landed.png");
    EXPECT_GE(FreeSpinGame::instance()->engine->getSymbolCount("WD"), stickies->children().count());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, WinnersTumbleAwayAndEveryStepIsPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 15; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        waitFor("the wins", [&] { return game->currentlyTumbling || FreeSpinGame::instance(); });
        if (i == 0) {
            screenshot("tumble_won.png");
            waitFor("the refill", [&] { return game->outcome->getTumbleOutcomes().empty(); });
            screenshot("tumble_gaps.png");
            waitFor("the last step", [&] { return !game->currentlyTumbling; });
            screenshot("tumble_refilled.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, FrostHidesTheWinnersReelByReelAndTheRestBounceDown)
{
    enter("glacier01");
    server.force("glacier01", "glacier01_tumble");
    tap("Go/Spin");
    waitFor("the frost over the winners", [] { return isShown("Frost"); });
    seconds(0.3);
    screenshot("tumble_frost.png");
    waitFor("the winners to go", [] { return !isShown("Frost"); });
    screenshot("tumble_bounce.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ThePhantomMarksTheCellsThatDoubleTheCascadesWinsWhileTheGloveShows)
{
    enter("com06");
    bool hasSeenBadge = false;
    for (int round = 0; round < 4 && !hasSeenBadge; ++round) {
        server.force("com06", "com06_freespin");
        tap("Go/Spin");
        // The free spins stand behind the knife thrower's targets.
        waitFor("the portal", [this] { return canTap(find("Buttons/Button0")); }, 30);
        seconds(3);
        tap("Buttons/Button0");
        waitFor(
            "the end of the free spins",
            [&] {
                if (!hasSeenBadge && isShown("Badge")) {
                    hasSeenBadge = true;
                    seconds(0.6);
                    screenshot("tumble_badges.png");
                }
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
            },
            400);
        waitUntilIdle();
        EXPECT_FALSE(isShown("Badge")) << "the badges go with the free spins";
        expectCreditsAgree();
    }
    EXPECT_TRUE(hasSeenBadge);
}

TEST_F(MachinePlayTest, LockedSeedlingsSpinInTheirCellsAndGrowAsTheServerSays)
{
    enter("sprout01");
    int pictures = 0;
    // A second run starts with no cell of the first one locked.
    for (int run = 0; run < 2; ++run) {
        server.force("sprout01", "free_spins");
        tap("Go/Spin");
        waitFor(
            "the end of the free spins",
            [&] {
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                if (game && game->engine && pictures < 3 && !game->engine->isStopped()
                    && game->engine->getSymbolCount("M3") > 0) {
                    screenshot("sprout_spinning_" + std::to_string(++pictures) + ".png");
                    seconds(1);
                }
                return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
            },
            400);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GT(pictures, 0) << "no seedling grew while the reels spun";
}

TEST_F(MachinePlayTest, ACascadeKeepsOneBigWinUpUntilItsLastStepHasPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    bool sawStepsUnderTheBigWin = false;
    for (int i = 0; i < 6 && !sawStepsUnderTheBigWin; ++i) {
        server.force("quarry01", "big_win");
        tap("Go/Spin");
        waitFor("the big win", [&] { return game->isBigWinShown || (!game->isGameBusy() && !game->isSpinBlocked()); });
        while (game->isBigWinShown && !HasFailure()) {
            if (game->currentlyTumbling && !sawStepsUnderTheBigWin) {
                sawStepsUnderTheBigWin = true;
                seconds(0.5);
                screenshot("tumble_big_win.png");
            }
            EXPECT_EQ(game->sceneObject()->componentsInChildren<BigWinEffect>().count(), 1);
            frames(10);
        }
        waitUntilIdle();
        EXPECT_FALSE(game->bigWinSceneObject);
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawStepsUnderTheBigWin);
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ACascadeIsPaidInFullUnderSlamStopsAndAutospin)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 4; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        frames(10 + 25 * i);
        SpinPanel::instance()->clickStop();
        waitUntilIdle();
        EXPECT_FALSE(game->currentlyTumbling);
        expectCreditsAgree();
    }

    const int spinsBefore = GameExperience::totalSpinCount;
    server.force("quarry01", "quarry01_tumble");
    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FreeSpinsThatFallInMidCascadeHoldItUntilTheyArePaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    server.force("quarry01", "quarry01_tumble");
    server.force("quarry01", "quarry01_free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_TRUE(game->currentlyTumbling);
    EXPECT_TRUE(game->outcome->isBonus());
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    seconds(1);
    screenshot("tumble_after_bonus.png");
    waitUntilIdle();
    EXPECT_FALSE(game->currentlyTumbling);
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, TheDrumSweepCarriesTheGameIntoItsFreeSpinsAndBack)
{
    enter("duzurudu01");
    server.force("duzurudu01", "duzurudu01_free_spins_retrigger");
    tap("Go/Spin");
    waitFor("the sweep", [] { return isShown("Drum Sweep"); });
    seconds(0.9);
    screenshot("transition_sweep.png");

    waitFor("the opening", [] { return isShown("Drum Roll"); });
    EXPECT_FALSE(SlotBaseGame::instance()->sceneObject()->isActive());
    seconds(0.5);
    screenshot("free_spins_opening.png");
    int fewest = 1000;
    bool wereSpinsAdded = false;
    waitFor(
        "the spins to be added",
        [&] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            if (!game || !game->hasFreespinGameStarted)
                return !game && fewest < 1000;
            const int left = game->numberOfFreespinsRemaining();
            wereSpinsAdded = wereSpinsAdded || left > fewest;
            fewest = std::min(fewest, left);
            return wereSpinsAdded;
        },
        300);
    EXPECT_TRUE(wereSpinsAdded);

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitFor("the sweep back", [] { return isShown("Drum Sweep"); });
    seconds(0.3);
    screenshot("transition_sweep_back.png");
    waitUntilIdle();
    EXPECT_FALSE(isShown("Drum Sweep"));
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getAllVisibleSymbols()) {
        ASSERT_TRUE(symbol->animator() && symbol->animator()->sceneObject()->isActive());
        for (const Ref<Widget>& art : symbol->animator()->sceneObject()->componentsInChildren<Widget>())
            EXPECT_FLOAT_EQ(art->alpha(), 1) << symbol->name << " is still faded";
        for (const Ref<RichText>& word : symbol->animator()->sceneObject()->componentsInChildren<RichText>())
            EXPECT_FLOAT_EQ(word->alpha(), 1) << symbol->name << "'s word is still faded";
    }
    screenshot("transition_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ADrumNearTheStopOfAReelThatMayCompleteTheSetIsAnticipated)
{
    enter("duzurudu01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    bool sawAnticipation = false;
    for (int i = 0; i < 12 && !sawAnticipation; ++i) {
        tap("Go/Spin");
        waitFor("the reels to stop", [&] {
            for (const Shared<SlotReel>& reel : game->engine->getReelArray())
                sawAnticipation = sawAnticipation || (reel->isAnticipationReel() && !reel->isStopped());
            return sawAnticipation || game->engine->isStopped();
        });
        if (sawAnticipation) {
            seconds(0.2);
            screenshot("anticipation_duzurudu01.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawAnticipation);
}

TEST_F(MachinePlayTest, TheStarfieldSlidesOverTheReelsIntoFreeSpinsAndBackOut)
{
    enter("orbit01");
    const Ref<SceneObject> warp = find("Background/Warp");
    const float restX = warp->transform()->localPosition().x;
    server.force("orbit01", "free_spins");
    tap("Go/Spin");
    waitFor("the slide", [&] { return warp->transform()->localPosition().x < restX * 0.5f; });
    screenshot("transition_slide.png");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_FLOAT_EQ(warp->transform()->localPosition().x, 0);

    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    EXPECT_FLOAT_EQ(warp->transform()->localPosition().x, restX);
    screenshot("transition_slide_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AReplacedReelTurnsWildFromTopToBottom)
{
    enter("storm01");
    server.force("storm01", "storm01_wild_reels");
    spin();
    seconds(1);
    screenshot("wild_reels.png");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const List<int> reels = game->mutationManager->mutations[0].as<StandardMutation>()->reels;
    ASSERT_FALSE(reels.empty());
    for (const int reel : reels) {
        for (const auto& symbol : game->engine->getReelArray()[reel]->visibleSymbols)
            EXPECT_EQ(symbol->serverName(), "WD");
    }
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AmassingRespinsEndOnThePictureThatTheServerPaid)
{
    enter("lagoon01");
    for (const bool isSlammed : {false, true}) {
        server.force("lagoon01", "amassing_respins");
        tap("Go/Spin");
        waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
        const List<Shared<SlotOutcome>> respins = SlotBaseGame::instance()->outcome->getReevaluationSpins();
        ASSERT_EQ(respins.count(), 3);
        const std::string major = respins[0]->getNormalReplacementSymbols()["SC"];
        StickySymbolMap stuck = respins[0]->getStickySCSymbols();
        for (const Shared<SlotOutcome>& respin : respins) {
            for (const auto& [reel, rows] : respin->getStickySymbols()) {
                for (const auto& [row, name] : rows)
                    stuck[reel][row] = name;
            }
        }
        if (isSlammed) {
            waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
            SpinPanel::instance()->clickStop();
        } else {
            seconds(2.2);
            screenshot("amassing_respins_cycle.png");
            waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
            seconds(1.5);
            screenshot("amassing_respins.png");
            // What spins by passes behind the cells that have stuck.
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            ASSERT_FALSE(game->reevalStickySymbolAnimators.empty());
            for (const Ref<SymbolAnimator>& overlay : game->reevalStickySymbolAnimators) {
                const Ref<Transform> reelRoot = overlay->transform()->parent();
                for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                    if (reel->getReelSceneObject()->transform() != reelRoot)
                        continue;
                    for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                        if (symbol->animator())
                            EXPECT_LT(
                                overlay->transform()->position().z, symbol->animator()->transform()->position().z);
                    }
                }
            }
        }
        waitUntilIdle();
        if (!isSlammed)
            screenshot("amassing_respins_paid.png");

        const auto& engine = SlotBaseGame::instance()->engine;
        for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
            for (int row = 0; row < shown.count(); ++row) {
                EXPECT_NE(shown[row]->serverName(), "SC") << reel << ", " << row;
                if (const auto* rows = stuck.find(reel); rows && rows->find(row))
                    EXPECT_EQ(shown[row]->serverName(), major) << reel << ", " << row;
            }
        }
        expectCreditsAgree();
    }
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AlignedRespinsCountTheMajorAndPayTheLastCountBesideTheSpinsOwnWins)
{
    startToLobby();
    for (const std::string key : {"shark03", "skee01", "nitwicks01", "rhw01", "moon01", "tinkwell01"}) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        const Ref<SceneObject> stage = find("Feature Board/Stage");
        const float parked = stage->transform()->position().y;
        server.force(key, "amassing_respins");
        tap("Go/Spin");
        waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
        screenshot("aligned_paytable_" + key + ".png");
        EXPECT_NE(stage->transform()->position().y, parked) << "the board has come down";
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        const std::string major = game->outcome->getReevaluationSpins()[0]->getNormalReplacementSymbols()["SC"];
        waitFor("the last respin", [&] { return !game->hasReevaluationSpinsRemaining(); });
        waitFor("its stop", [&] { return game->engine->isStopped(); });
        seconds(2);
        screenshot("aligned_count_" + key + ".png");
        waitUntilIdle();
        screenshot("aligned_paid_" + key + ".png");
        EXPECT_EQ(textOf("Feature Board/Stage/Panel/Counter"), "0") << "the counter starts again at the next feature";
        EXPECT_EQ(stage->transform()->position().y, parked) << "the board has gone back up";
        EXPECT_GT(game->engine->getSymbolCount("SC"), 0) << "the reels show what the spin stopped on";
        EXPECT_FALSE(major.empty());
        expectCreditsAgree();
        spin();
        expectCreditsAgree();
        returnToLobby();
    }
}

TEST_F(MachinePlayTest, DynamiteTurnsTheTriggerAndTheNamedCellsWildBeforeTheWinsAreShown)
{
    enter("rir03");
    server.force("rir03", "trigger_wilds");
    tap("Go/Spin");
    waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
    waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
    const auto mutation = SlotBaseGame::instance()->mutationManager->mutations.at(0).as<StandardMutation>();
    seconds(2.1);
    screenshot("dynamite_wilds.png");
    waitUntilIdle();
    screenshot("dynamite_wilds_paid.png");

    const auto& engine = SlotBaseGame::instance()->engine;
    int named = 0;
    for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
        for (int row = 0; row < shown.count(); ++row) {
            EXPECT_NE(shown[row]->serverName(), "TW") << reel << ", " << row;
            if (!mutation->triggerSymbolNames[reel][row].empty()) {
                ++named;
                EXPECT_EQ(shown[row]->serverName(), "WD3") << reel << ", " << row;
            }
        }
    }
    EXPECT_GT(named, 0);
    expectCreditsAgree();

    // A rocket takes the player into the free spins, and the black that it leaves is lifted on the way back.
    server.force("rir03", "rir03_free_spins");
    tap("Go/Spin");
    waitFor("the rocket", [] { return isShown("Rocket Ride/Stage/Rocket"); });
    seconds(1.2);
    screenshot("rocket_transition.png");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    seconds(2);
    screenshot("rocket_free_spins.png");
    waitUntilIdle();
    seconds(1);
    screenshot("rocket_back.png");
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

class BaseGameFreeSpinsTest : public MachinePlayTest {
public:
    /// Wins the free spins and plays them to their summary. Whether the spin that won them paid lines of its own.
    bool playFreeSpins(const std::string& forced)
    {
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force("canyon01", forced);
        tap("Go/Spin");
        waitFor("the free spins", [] { return SlotBaseGame::instance()->hasFreespinGameStarted; }, 300);
        const bool hasPaidLines = SlotsPlayer::instance()->credits->amount > before;
        EXPECT_FALSE(FreeSpinGame::instance());
        seconds(6);
        screenshot("base_game_free_spins.png");
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        screenshot("base_game_free_spins_summary.png");
        tap("Sizer/Collect");
        seconds(3);
        screenshot("base_game_free_spins_paid.png");
        waitUntilIdle();
        EXPECT_FALSE(SlotBaseGame::instance()->hasFreespinGameStarted);
        expectCreditsAgree();
        return hasPaidLines;
    }
};

TEST_F(BaseGameFreeSpinsTest, TheSpinsThatTheyWinAgainAreCountedAndPaid)
{
    enter("canyon01");
    tap("Bet Up");
    playFreeSpins("canyon01_free_spins_retrigger");
    spin();
    expectCreditsAgree();
}

// The wins of the last free spin go on showing in turn while nothing follows them, and a scatter win that adds spins
// there is shown again and again before the added spins begin. Its spins are added once, or the machine plays spins
// that the server never sent and stops for good on the first of them.
TEST_F(BaseGameFreeSpinsTest, SpinsWonAgainOnTheLastFreeSpinAreAddedOnceHoweverOftenTheWinShows)
{
    enter("canyon01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force("canyon01", "canyon01_free_spins_retrigger");
    tap("Go/Spin");
    waitFor("the free spins", [&] { return game->hasFreespinGameStarted && game->freeSpinsOutcomes; }, 300);

    // The server's spins in another order, the same in sum: the spins won again come with line wins, as the last of
    // those first won.
    List<Shared<SlotOutcome>>& spins = *game->freeSpinsOutcomes->entries;
    const int firstWon = game->freeSpinsOutcomes->paytable->getInt("free_spins");
    ASSERT_GT(spins.count(), firstWon);
    const auto isScatter = [](const Shared<SlotOutcome>& win) { return win->getOutcomeType() == "scatter"; };
    const auto hasLines = [](const Shared<SlotOutcome>& spin) {
        return std::ranges::any_of(
            spin->getSubOutcomes(), [](const Shared<SlotOutcome>& win) { return win->getOutcomeType() == "line"; });
    };
    const auto retrigger = std::ranges::find_if(
        spins, [&](const Shared<SlotOutcome>& spin) { return std::ranges::any_of(spin->getSubOutcomes(), isScatter); });
    ASSERT_NE(retrigger, spins.end());
    const Shared<SlotOutcome> again = *retrigger;
    spins.remove(again);
    const auto withLines = std::ranges::find_if(spins, hasLines);
    ASSERT_NE(withLines, spins.end());
    const Shared<SlotOutcome> lines = *withLines;
    spins.remove(lines);

    DataNode linesAndScatter = DataNode::parse(lines->getJsonObject()->toString());
    DataNode scatterless = DataNode::parse(again->getJsonObject()->toString());
    DataNode& wins = scatterless["outcomes"];
    DataNode kept = DataNode::array();
    for (const DataNode& win : wins.items())
        (win["outcome_type"].asString() == "scatter" ? linesAndScatter["outcomes"] : kept).push(win);
    wins = kept;
    spins.insertAt(firstWon - 1, makeShared<SlotOutcome>(JSON::parse(linesAndScatter.toText())));
    spins.insertAt(firstWon, makeShared<SlotOutcome>(JSON::parse(scatterless.toText())));

    int mostOver = 0;
    for (int frame = 0; frame < 12'000 && !isShown("Sizer/Collect"); ++frame) {
        frames();
        mostOver = std::max(mostOver, game->numberOfFreespinsRemaining() - game->freeSpinsOutcomes->entryCount());
    }
    EXPECT_EQ(mostOver, 0) << "The game counted more free spins than the server sent";
    EXPECT_EQ(game->freeSpinsOutcomes->entryCount(), 0);
    ASSERT_TRUE(isShown("Sizer/Collect")) << "The free spins never came to their summary";
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(BaseGameFreeSpinsTest, TheLinesOfTheSpinThatWonThemArePaidOnce)
{
    enter("canyon01");
    bool hasPaidLines = false;
    for (int tries = 0; tries < 12 && !hasPaidLines && !HasFailure(); ++tries)
        hasPaidLines = playFreeSpins("canyon01_free_spins");
    EXPECT_TRUE(hasPaidLines) << "No spin that won the free spins paid lines as well.";
}

TEST_F(MachinePlayTest, ReelsTurnedToOneSymbolFromTheFirstGrowIntoOneLargeSymbol)
{
    enter("bazaar01");
    server.force("bazaar01", "bazaar01_wild_reels");
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the outcome", [&] { return !game->mutationManager->mutations.empty(); });
    const auto mutation = game->mutationManager->mutations[0].as<StandardMutation>();
    ASSERT_GE(mutation->reels.count(), 2);
    const std::string block = formatText("overlay_{0}-3A-{1}A", mutation->symbol, mutation->reels.count());
    waitFor("the large symbol", [&] { return isShown(block); });
    seconds(0.6);
    screenshot("expanding_symbol.png");
    waitUntilIdle();
    EXPECT_FALSE(isShown(block));
    expectCreditsAgree();
}

/// A machine and the animator state of its respins banner.
class LockingRespinTest : public MachinePlayTest,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LockingRespinTest, AnnouncesItsRespinsAndLocksEachNewSymbol)
{
    const auto [key, banner] = GetParam();
    enter(key);
    server.force(key, "sticky_respins");
    tap("Go/Spin");
    waitFor("the banner", [&] { return find("Respin Banner")->component<Animator>()->isInState(banner); });
    seconds(0.6);
    screenshot(std::string("locking_respins_banner_") + key + ".png");
    waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
    seconds(1.5);
    screenshot(std::string("locking_respins_") + key + ".png");
    waitUntilIdle();
    screenshot(std::string("locking_respins_paid_") + key + ".png");
    EXPECT_FALSE(SlotBaseGame::instance()->reevalStickySymbolAnimators.empty());
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_P(LockingRespinTest, TheTestersDigitKeysLockEachMajorInTurn)
{
    const auto [key, banner] = GetParam();
    enter(key);
    Data::debugMode = true;
    for (int major = 1; major <= 4; ++major) {
        const std::string name = "M" + std::to_string(major);
        pressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + major - 1));
        waitFor("the respins of " + name, [] { return SlotBaseGame::instance()->currentReevaluationSpin != nullptr; });
        for (const int reel : {2, 3}) {
            for (const Shared<SlotSymbol>& symbol :
                SlotBaseGame::instance()->engine->getReelArray()[reel]->visibleSymbols)
                EXPECT_EQ(SlotUtils::getBaseSymbolName(symbol->serverName()), name) << "reel " << reel + 1;
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    Data::debugMode = false;
}

INSTANTIATE_TEST_SUITE_P(Machines, LockingRespinTest,
    testing::Values(std::pair{"bbh01", "BBH01_Reel_Reel respins banner"}, std::pair{"bev02", "respin_banner"}),
    [](const auto& info) { return std::string(info.param.first); });

/// How the candy machine ends each of its features, whichever way the player plays it.
class CandyFeatureTest : public MachinePlayTest,
                         public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    static std::string topOf(int reel)
    {
        return SlotBaseGame::instance()->engine->getReelArray()[reel]->visibleSymbols[0]->name;
    }

    /// The feature runs to its end, with a look at it on the way unless the player hurries it.
    void play(const std::string& feature, const std::string& way)
    {
        server.force("gen08", feature);
        if (way == "autospin") {
            tap("Auto/Auto Spin");
            seconds(1);
            tap("Picker/Auto 10");
        } else {
            tap("Go/Spin");
        }
        waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
        if (way == "slam") {
            frames(5);
            SpinPanel::instance()->clickStop();
            // Each respin is stopped as soon as it spins, until the feature is over or asks for a tap.
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            Shared<SlotOutcome> slammed;
            for (int frame = 0; frame < 3600 && game->isGameBusy() && !Dialog::isShowing() && !bonusButton(); ++frame) {
                if (const Shared<SlotOutcome> respin = game->currentReevaluationSpin; respin && respin != slammed) {
                    SpinPanel::instance()->clickStop();
                    slammed = respin;
                }
                frames(1);
            }
        } else if (way == "look") {
            waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
            screenshot(feature + "_revealed.png");
            seconds(2.4);
            screenshot(feature + "_title.png");
            seconds(2.6);
            screenshot(feature + "_playing.png");
        }
    }
};

TEST_P(CandyFeatureTest, EndsOnThePictureThatTheServerPaid)
{
    const auto [feature, way] = GetParam();
    enter("gen08");
    play(feature, way);
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const auto& engine = game->engine;
    const List<Shared<SlotOutcome>> respins = game->outcome->getReevaluationSpins();
    if (way == std::string("autospin")) {
        // The feature came first, and the other spins followed it.
        EXPECT_EQ(game->autoSpins(), 0);
        expectCreditsAgree();
        return;
    }
    if (way == std::string("look"))
        screenshot(std::string(feature) + "_paid.png");

    if (feature == std::string("gen08_lollipop")) {
        ASSERT_EQ(respins.count(), 3);
        for (const Shared<SlotOutcome>& respin : respins) {
            for (const auto& [reel, rows] : respin->getStickySymbols()) {
                for (const auto& [row, name] : rows) {
                    EXPECT_EQ(engine->getVisibleSymbolsBottomUpAt(reel)[row]->serverName(), "WD1")
                        << reel << ", " << row;
                }
            }
        }
        EXPECT_TRUE(Gen08::usedLollipopEffects.empty());
        EXPECT_EQ(topOf(0), "left_M1-4A");
        EXPECT_EQ(topOf(4), "right_M1-4A");
    } else if (feature == std::string("gen08_chocolate")) {
        const auto mutation = game->mutationManager->mutations.at(0).as<StandardMutation>();
        int wilds = 0;
        for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
            for (int row = 0; row < shown.count(); ++row) {
                if (!mutation->triggerSymbolNames[reel][row].empty()) {
                    ++wilds;
                    EXPECT_EQ(shown[row]->serverName(), "WD2") << reel << ", " << row;
                }
            }
        }
        EXPECT_GT(wilds, 0);
        EXPECT_EQ(topOf(0), "left_M2-4A");
        EXPECT_EQ(topOf(4), "right_M2-4A");
        EXPECT_FALSE(Gen08::isRaining);
    } else {
        ASSERT_EQ(respins.count(), 1);
        EXPECT_EQ(topOf(1), "WD-3A-3A");
        for (int reel = 1; reel <= 3; ++reel) {
            for (const auto& symbol : engine->getReelArray()[reel]->visibleSymbols)
                EXPECT_TRUE(symbol->serverName().starts_with("WD-3")) << reel << ": " << symbol->name;
        }
    }
    expectCreditsAgree();

    // The next spin turns the side reels back into plain symbols.
    spin();
    for (const int reel : {0, 4}) {
        for (const auto& symbol : engine->getReelArray()[reel]->visibleSymbols)
            EXPECT_FALSE(symbol->name.starts_with("left_") || symbol->name.starts_with("right_")) << symbol->name;
    }
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Candy, CandyFeatureTest,
    testing::Combine(testing::Values("gen08_lollipop", "gen08_chocolate", "gen08_frosting"),
        testing::Values("look", "slam", "autospin")),
    [](const auto& info) { return std::string(std::get<0>(info.param)).substr(6) + "_" + std::get<1>(info.param); });

TEST_F(MachinePlayTest, CandyFreeSpinsPlayTheSideReelFeaturesAndTheBaseGameComesBackWhole)
{
    enter("gen08");
    // Each feature comes with a run of free spins of its own.
    for (const char* feature : {"gen08_free_lollipop", "gen08_free_chocolate", "gen08_free_frosting"}) {
        server.force("gen08", feature);
        tap("Go/Spin");
        waitFor("the parade", [] { return isShown("Candy Ride"); });
        seconds(2);
        if (feature == std::string("gen08_free_lollipop"))
            screenshot("candy_transition.png");
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        const Ref<FreeSpinGame> freeSpins = FreeSpinGame::instance();
        waitFor("the feature", [&] {
            return Gen08::getTriggeredFeature(freeSpins) != Gen08::ReelFeatureEnum::RegularSpin
                && freeSpins->engine->isStopped();
        });
        seconds(4);
        screenshot(std::string(feature) + ".png");
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        tap("Sizer/Collect");
        waitUntilIdle();
        EXPECT_TRUE(isShown("Background/Sky"));
        EXPECT_FALSE(isShown("Candy Ride"));
        EXPECT_FLOAT_EQ(Overlay::instance()->top->transform()->localPosition().x, 0);
        expectCreditsAgree();
    }
    screenshot("candy_after_free_spins.png");
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ALockedGameRefundsOnlyABetThatWasTaken)
{
    enter("orchard01");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    // A forced spin takes the bet and sends nothing yet.
    ASSERT_TRUE(SlotBaseGame::instance()->validateSpin(true));
    server.raise("game_locked", DataNode::object());
    server.raise("game_locked", DataNode::object());
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before);
}

TEST_F(MachinePlayTest, TheWinBoxGlowLiesOverTheSpinPanelsWinnings)
{
    enter("meadow01");
    server.force("meadow01", "win");
    spin();
    screenshot("meadow01_win_glow.png");
    const Vec3 shownAt = drawnAt(find("Meadow/Win Glow/Glow"));
    const Vec3 winningsAt = drawnAt(find("Normal/Bar/Win"));
    EXPECT_NEAR(shownAt.x, winningsAt.x, 1);
    EXPECT_NEAR(shownAt.y, winningsAt.y, 1);
}

} // namespace

REGISTER_DIALOG_SAMPLE("bonus_summary", [](GameTest& game) {
    game.openMachine("orchard01");
    const auto presenter = SceneObject::create("Bonus")->addComponent<BonusGamePresenter>();
    presenter->currentPayout = 1200;
    // As the free spins leave it for their summary.
    BonusGameManager::instance()->currentGameKey = "orchard01";
    BonusGameManager::instance()->currentGameType = "scatter";
    BonusGameManager::instance()->currentMultiplier = 5;
    BonusGameManager::instance()->finalPayout = 6000;
    BonusGameManager::instance()->summaryScreenGameName = SlotGameData::find("orchard01")->bonusGames.at(0);
    BonusSummary::showDialog(Dict::create());
});

REGISTER_DIALOG_SAMPLE("bonus_error", [](GameTest& game) {
    BonusGameErrorDialog::showDialog(JSON::parse(R"({"slots_game_key": "orchard01", "event": "1", "credits": 45000})"));
});

} // namespace casino
