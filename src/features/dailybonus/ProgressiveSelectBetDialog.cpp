/*
 * Offers four opening bets for a progressive machine and hands the chosen one back through the
 * dialog's arguments. showDialog() finds the game and has its picture downloaded; init() finds the
 * game again from the same arguments, refuses one that is missing or not progressive, and passes
 * on to initForSKU(). The editions call setInitialWagerOptions() from there and keep the result in
 * buttonValues, which clickBetButton() reads by the position of the pressed button. So betButtons,
 * betLabels, coinAndLockData and the options must all run in the same order.
 */
#include "features/dailybonus/ProgressiveSelectBetDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ButtonColor.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/ProgressiveMysteryCoinOrLockIconData.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ProgressiveSelectBetDialog, DialogBase);

const Color ProgressiveSelectBetDialog::BUTTON_DISABLE_COLOR = {0.33f, 0.33f, 0.33f, 1.0f};

void ProgressiveSelectBetDialog::describe(Description<ProgressiveSelectBetDialog>& type)
{
    type.field("subheaderLabel", &ProgressiveSelectBetDialog::subheaderLabel)
        .field("jackpotLabels", &ProgressiveSelectBetDialog::jackpotLabels)
        .field("betButtons", &ProgressiveSelectBetDialog::betButtons)
        .field("betLabels", &ProgressiveSelectBetDialog::betLabels)
        .field("descriptionLabel", &ProgressiveSelectBetDialog::descriptionLabel)
        .field("betButtonsParent", &ProgressiveSelectBetDialog::betButtonsParent)
        .field("topLockIconsParent", &ProgressiveSelectBetDialog::topLockIconsParent)
        .field("bottomLockIconsParent", &ProgressiveSelectBetDialog::bottomLockIconsParent)
        .field("closeButton", &ProgressiveSelectBetDialog::closeButton)
        .field("coinAndLockData", &ProgressiveSelectBetDialog::coinAndLockData)
        .method("clickBetButton", &ProgressiveSelectBetDialog::clickBetButton)
        .method("closeClicked", &ProgressiveSelectBetDialog::closeClicked);
}

// An empty or absent key means the machine now being played; a key that is given but unknown does
// not fall back to it.
Shared<LobbyGame> ProgressiveSelectBetDialog::gameOf(const Dict& args)
{
    const std::string key = args.getWithDefault(D::GAME_KEY, std::string());
    return key.empty() ? GameState::game() : LobbyGame::find(key);
}

void ProgressiveSelectBetDialog::showDialog(const Shared<Dict>& args)
{
    const Shared<LobbyGame> game = gameOf(*args);
    if (!game) {
        logError("ProgressiveSelectBetDialog::showDialog() - gameInfo is null and couldn't be found!  Dialog will not "
                 "be shown!");
        return;
    }
    // This is the only texture requested, so it sits at index 0 of the downloaded ones.
    const std::string image = game->lobbyImagePath(game->isMultiProgressive ? "" : "1X2");
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, List<std::string>{image}, args, false, false);
}

void ProgressiveSelectBetDialog::init()
{
    if (closeButton)
        closeButton->setActive(dialogArgs->getWithDefault(D::SHOW_CLOSE_BUTTON, false));
    gameInfo = gameOf(*dialogArgs);
    if (!gameInfo) {
        logError("ProgressiveSelectBetDialog: gameInfo is null! Dialog can't be shown correctly.");
        Dialog::close(this);
        return;
    }
    if (!gameInfo->isProgressive) {
        logError("ProgressiveSelectBetDialog: Game " + gameInfo->keyName + " is not a progressive game!");
        Dialog::close(this);
        return;
    }
    // By now the game is known and progressive, which the editions rely on without checking again.
    // They get the last jackpot of its list.
    initForSKU(gameInfo->progressiveJackpots.back());
    Audio::play("minimenuopen0");
}

// Picks the four bets around the qualifying amount. With wagers 100, 200, 300, 500 and 1000 and a
// minimum of 300, the first match has index 2, so the options are 100, 200, 300 and 1000 and
// minBet is 300. It also writes the minimum to the lobby overlay, so a call changes more than the
// controls passed in.
List<int64_t> ProgressiveSelectBetDialog::setInitialWagerOptions(const List<Ref<RichText>>& betLabels,
    const List<Ref<SceneObject>>& betButtons, int64_t& minBet, const Shared<LobbyGame>& gameInfo,
    const List<Ref<ProgressiveMysteryCoinOrLockIconData>>& coinAndLockData)
{
    List<int64_t> wagers = SlotsWagerSets::getWagerSetValuesForGame(gameInfo->keyName);
    // The search below and the first and last options all need ascending order.
    std::ranges::sort(wagers);
    const int64_t qualifying = gameInfo->specialGameMinQualifyingAmount();

    // Four options need two wagers at least; a shorter set repeats what it has.
    if (wagers.empty())
        wagers.push_back(0);
    if (wagers.count() == 1)
        wagers.push_back(wagers[0]);

    const auto found = std::ranges::find_if(wagers, [&](int64_t wager) { return wager >= qualifying; });
    int index = static_cast<int>(found - wagers.begin());
    // Index 0 has no lower neighbour and the end has no wager, so both fall back to 1. With wagers
    // 100, 200 and 500 and a minimum of 50, the options become 100, 100, 200 and 500.
    if (found == wagers.end() || index == 0) {
        Data::showIssue("ProgressiveSelectBetDialog: Could not find a suitable bet index for min qualifying "
                        "multiplier "
                + std::to_string(qualifying),
            true);
        index = 1;
    }
    const List<int64_t> options = {wagers[0], wagers[index - 1], wagers[index], wagers.back()};

    // Zero means that nothing has been found yet. The options never descend, so the first that
    // qualifies is also the smallest; only options with a label are looked at.
    minBet = 0;
    for (int j = 0; j < OPTION_COUNT && j < betLabels.count(); ++j) {
        betLabels[j]->setText(CreditsEconomy::convertCredits(options[j], true));
        if (minBet == 0 && options[j] >= qualifying)
            minBet = options[j];
    }

    const int level = SlotsPlayer::instance()->socialMember->experienceLevel;
    for (int j = 0; j < coinAndLockData.count() && j < OPTION_COUNT; ++j) {
        const int unlock = SlotsWagerSets::WagerValue::getUnlockLevelForWager(options[j]);
        // A wager opens exactly at its unlock level: at level 10, one that needs 10 gets the coin
        // and one that needs 11 the lock.
        if (unlock > level) {
            coinAndLockData[j]->showLockIcon(unlock);
            if (j < betButtons.count() && j < betLabels.count())
                disableButton(betButtons[j], betLabels[j]);
        } else {
            coinAndLockData[j]->showCoinIcon();
        }
    }

    const auto overlay = Overlay::instance();
    if (minBet != 0 && overlay && overlay->jackpotMystery)
        overlay->jackpotMystery->setMinBetText(
            Localize::textUpper("min_bet_{0}", CreditsEconomy::convertCredits(minBet, true)));
    else if (minBet == 0)
        logError("Progressive Bet Dialog: Didn't find a suitable minimum bet amount.");
    return options;
}

// For callers with no use for the minimum; the overlay text is still updated.
List<int64_t> ProgressiveSelectBetDialog::setInitialWagerOptions(const List<Ref<RichText>>& betLabels,
    const List<Ref<SceneObject>>& betButtons, const Shared<LobbyGame>& gameInfo,
    const List<Ref<ProgressiveMysteryCoinOrLockIconData>>& coinAndLockData)
{
    int64_t minBet = 0;
    return setInitialWagerOptions(betLabels, betButtons, minBet, gameInfo, coinAndLockData);
}

void ProgressiveSelectBetDialog::disableButton(const Ref<SceneObject>& button, const Ref<RichText>&)
{
    if (const Ref<TouchArea> area = button->component<TouchArea>())
        area->setEnabled(false);
    // Only buttons without an ImageButton are tinted by hand, on each ButtonColor's tween target
    // or, failing that, its own object.
    if (const Ref<ImageButton> image = button->component<ImageButton>()) {
        image->setClickable(false);
    } else {
        for (const Ref<ButtonColor>& color : button->componentsInChildren<ButtonColor>())
            CommonSceneObject::colorUISceneObject(
                color->tweenTarget ? color->tweenTarget : color->sceneObject(), BUTTON_DISABLE_COLOR);
    }
    // The toolkit draws the new state once the object wakes again.
    button->setActive(false);
    button->setActive(true);
}

// If no edition has filled buttonValues, a click only closes the dialog. Otherwise the answer is
// stored before closing, as 0 for a button that is not in the list or has no value.
void ProgressiveSelectBetDialog::clickBetButton(Ref<SceneObject> go)
{
    if (buttonValues) {
        const int position = betButtons.indexOf(go);
        const int64_t bet = position >= 0 && position < buttonValues->count() ? (*buttonValues)[position] : 0;
        dialogArgs->merge(D::ANSWER, bet);
    }
    Dialog::close(this);
}

void ProgressiveSelectBetDialog::closeClicked()
{
    Dialog::close(this);
}

void ProgressiveSelectBetDialog::update()
{
    // The back button closes the dialog without an answer, even while the close button is hidden.
    AndroidUtil::checkBackButton(GenericDelegate{this, &ProgressiveSelectBetDialog::closeClicked});
}

} // namespace casino
