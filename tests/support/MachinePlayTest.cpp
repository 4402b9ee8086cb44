#include "tests/support/MachinePlayTest.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/picking/PickingGameBase.h"
#include "bonus/summary/BonusSummary.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/levelup/LevelUpDialog.h"
#include "server/actions/PlayerAction.h"
#include "slots/display/SpinPanel.h"

namespace casino {

void MachinePlayTest::enter(const std::string& key)
{
    startToLobby();
    openMachine(key);
    waitUntilIdle();
    machineOpen = key;
}

void MachinePlayTest::moveTo(const std::string& key)
{
    if (key == machineOpen)
        return;
    if (!machineOpen.empty())
        returnToLobby();
    openMachine(key);
    waitUntilIdle();
    machineOpen = key;
}

void MachinePlayTest::playAtTheHighestBet()
{
    // The level-up dialog gives the levels; the jump's own dialogs are closed before the bet is chosen.
    LevelUpDialog::isDevLevelUp = true;
    PlayerAction::addLevels(198);
    seconds(3);
    closeDialogs();
    tap("Bar/Max Bet");
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (panel->currentWagerIndex != panel->wagerList.count() - 1)
        throw Fault("The machine does not take its highest bet");
}

void MachinePlayTest::playAtTheLowestBet()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    while (panel->currentWagerIndex > 0) {
        const int before = panel->currentWagerIndex;
        tap("Bet Down");
        if (panel->currentWagerIndex >= before)
            throw Fault("The machine does not take a lower bet");
    }
}

Ref<PickingGameBase> MachinePlayTest::board()
{
    const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
    return isPlaying ? ChallengeGame::instance().as<PickingGameBase>() : nullptr;
}

Ref<ModularPickingGameVariant> MachinePlayTest::modularRound()
{
    const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
    const auto game = isPlaying ? ChallengeGame::instance().as<ModularChallengeGame>() : nullptr;
    ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
    return round ? round->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
}

bool MachinePlayTest::isOwnChallengeShown()
{
    const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
    return isPlaying && ChallengeGame::instance() && !isBoardShown()
        && !ChallengeGame::instance().as<ModularChallengeGame>();
}

void MachinePlayTest::playOwnChallenge()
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

void MachinePlayTest::playBoard()
{
    const std::string picture = "picking_" + GameState::gameKey();
    seconds(1);
    screenshot(picture + ".png");
    // The board stands behind its summary until that is collected: a summary to be read is not tapped through.
    for (int taps = 0; isBoardShown() && !isSummaryToRead(); ++taps) {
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
            const int round = roundInPlay();
            const Ref<SceneObject> button =
                board()->getButtonUsingIndexAndRound(taps % board()->getButtonLengthInRound(round), round);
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

int MachinePlayTest::roundInPlay()
{
    const Ref<PickingGameBase> game = board();
    if (game->anyButtonsAvailableToSelect())
        return PickingGameBase::CURRENT_ROUND;
    // A board that moves through its stages itself, as the stall, gown and tray boards do, may show the player another
    // round's buttons while its own count of rounds stays at the first.
    for (int round = game->roundButtonList.count() - 1; round >= 0; --round) {
        for (int i = 0; i < game->getButtonLengthInRound(round); ++i) {
            if (const Ref<SceneObject> button = game->getButtonUsingIndexAndRound(i, round); button && canTap(button))
                return round;
        }
    }
    return PickingGameBase::CURRENT_ROUND;
}

void MachinePlayTest::playOwnBonus()
{
    if (!isSummaryToRead())
        playBoard();
    // A board's last pick brings its summary on.
    if (isSummaryToRead())
        readSummary();
}

bool MachinePlayTest::isSummaryToRead() const
{
    return readsSummaries && Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE;
}

void MachinePlayTest::readSummary()
{
    waitFor("the summary's figures", [] { return isShown("Sizer/Collect"); });
    seconds(1);
    if (!stepPicture.empty())
        screenshot(stepPicture + "_summary_at_" + std::to_string(SpinPanel::betAmount()) + ".png");
    const Ref<DialogBase> summary = Dialog::current();
    tap("Sizer/Collect");
    waitFor("the summary to close", [&] { return Dialog::current() != summary; });
}

void MachinePlayTest::showStep(const std::string& what)
{
    if (!stepPicture.empty() && stepCount < 12)
        screenshot(stepPicture + "_" + std::to_string(++stepCount) + "_" + what + ".png");
}

void MachinePlayTest::expectCreditsAgree()
{
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
}

} // namespace casino
