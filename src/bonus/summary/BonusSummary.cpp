/*
 * Runs the dialog that tells what a finished bonus paid. init() hides the buttons and asks for the
 * game's icon, and a subclass then starts showResults(), which leads into showResultsBase(): it
 * fills in the figures, reveals them one by one and shows the buttons last. From then on a button,
 * the back button or the idle timer closes the dialog through closeClicked(). The figures are read
 * from BonusGameManager and BonusGamePresenter rather than from the dialog's arguments, so both
 * must still hold this bonus's results when the reveal starts.
 */
#include "bonus/summary/BonusSummary.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFeed.h"
#include "media/audio/Audio.h"
#include "media/audio/PlaylistInfo.h"
#include "media/text/Localize.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/games/FreeSpinGame.h"
#include "store/CreditsEconomy.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(BonusSummary, DialogBase);

namespace {

constexpr float REVEAL_INTERVAL = 1;

// Does nothing for a key that the current game does not map, or for a sound already playing or
// waiting in the delay list, so one voice line is never laid over itself.
void playSummaryVO(const std::string& vo_key, float delayVO)
{
    if (!Audio::canSoundBeMapped(vo_key))
        return;
    const std::string sound = Audio::soundMap(vo_key);
    if (!sound.empty() && !Audio::isPlaying(sound) && !Audio::isSoundInRelativeDelayList(sound))
        Audio::playWithDelay(sound, delayVO);
}

// The first case that fits wins: a progressive sounds its own fanfare even inside free spins, and
// free spins come before a challenge game. With none of them the summary opens without a fanfare.
// The presenter must exist by now.
void playCorrectSound()
{
    using Fanfare = ChallengeGame::FanfareEnum;
    const Held<ChallengeGame> screen = ChallengeGame::instance();
    if (BonusGamePresenter::instance()->isProgressive) {
        Audio::play(Audio::soundMap("progressive_summary_fanfare"));
    } else if (FreeSpinGame::instance()) {
        Audio::play(Audio::soundMap("freespin_summary_fanfare"));
        playSummaryVO("freespin_summary_vo", FreeSpinGame::instance()->delayBonusSummaryVo);
    } else if (screen && screen->fanfareType == Fanfare::FreeSpinSummary) {
        // A challenge game that asks for the free spin fanfare gets no voice line with it, unlike
        // real free spins.
        Audio::play(Audio::soundMap("freespin_summary_fanfare"));
    } else if (screen) {
        const bool isWheel = screen->fanfareType == Fanfare::WheelSummary;
        Audio::play(Audio::soundMap(isWheel ? "wheel_summary_fanfare" : "bonus_summary_fanfare"));
        playSummaryVO("bonus_summary_vo", screen->delayBonusSummaryVo);
    }
}

} // namespace

void BonusSummary::describe(Description<BonusSummary>& type)
{
    type.method("closeClicked", &BonusSummary::closeClicked)
        .method("collectClicked", &BonusSummary::collectClicked)
        .field("baseWinLabel", &BonusSummary::baseWinLabel)
        .field("baseWinAmount", &BonusSummary::baseWinAmount)
        .field("finalWinAmount", &BonusSummary::finalWinAmount)
        .field("multiplierLabel", &BonusSummary::multiplierLabel)
        .field("multiplierAmount", &BonusSummary::multiplierAmount)
        .field("collectButton", &BonusSummary::collectButton)
        .field("closeButton", &BonusSummary::closeButton)
        .field("bonusWinLabel", &BonusSummary::bonusWinLabel)
        .field("summaryIcon", &BonusSummary::summaryIcon)
        .field("titleLabel", &BonusSummary::titleLabel)
        .field("winSparkle", &BonusSummary::winSparkle);
}

void BonusSummary::showDialog(const Shared<Dict>& args)
{
    ToDoList::addDialog(DIALOG_TYPE, args, true);
}

void BonusSummary::releaseTemplate()
{
    // An open summary still needs its template, so the release is left to a later call.
    if (Dialog::findOpenDialogOfType(DIALOG_TYPE))
        return;
    if (const Shared<DialogType> type = DialogType::all.valueOr(DIALOG_TYPE))
        type->releaseTemplate();
}

bool BonusSummary::isUsingMultiplier()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // A multiplier of 1 counts as none, since the total would only repeat the base win.
    return presenter && presenter->useMultiplier && BonusGameManager::instance()->currentMultiplier > 1;
}

bool BonusSummary::showsMultiplier()
{
    // A bonus whose board showed its win at the bet is not told it again as a base times the bet.
    return isUsingMultiplier() && BonusGamePresenter::instance()->isWinToldTimesBet()
        && BonusGameManager::instance()->finalPayout > 0;
}

void BonusSummary::init()
{
    // The buttons stay away until the reveal ends. update() also reads the collect button as the
    // sign that the reveal is still running.
    showButtons(false);
    // The icon stays hidden until its texture arrives, so a slow or failed load shows no empty
    // picture.
    summaryIcon->sceneObject()->setActive(false);
    if (BonusGamePresenter::HasBonusGameIdentifier())
        SlotAction::seenBonusSummaryScreen(BonusGamePresenter::NextBonusGameIdentifier());
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    SlotResourceMap::getSummaryIcon(
        manager->currentGameKey, manager->currentGameType, {this, &BonusSummary::loadSummaryIconCallback});
}

void BonusSummary::closeClicked()
{
    // The buttons, the idle timer and the back button all lead here, so a call that comes while
    // the dialog is already closing must do nothing.
    if (Dialog::instance()->isClosing)
        return;
    cancelAutoClose();
    Dialog::close();
}

void BonusSummary::collectClicked()
{
    // Checked here as well as in closeClicked(), or a second tap during closing would post to the
    // feed again.
    if (Dialog::instance()->isClosing)
        return;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The post needs an access token, a named bonus and a Facebook player. Without them the dialog
    // simply closes.
    if (FacebookFeed::accessToken() && manager && !manager->bonusGameName.empty() && SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayBonus(manager->bonusGameName, manager->finalPayout);
    closeClicked();
}

bool BonusSummary::hasGiftedVipMultiplier()
{
    return GiftedSpinsVipMultiplier::isActive() && GameState::giftedBonus();
}

void BonusSummary::update()
{
    // Under autospins the summary closes itself once it has stood idle for a while, counted from when its last figure
    // and its buttons show: counted from its opening, it went as the last of its figures came.
    if (!collectButton->isActiveSelf())
        resetIdle();
    if (shouldAutoClose())
        closeClicked();
    // This runs on each update whether or not the buttons are showing, so the back button does not
    // wait for the reveal.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BonusSummary::closeClicked});
}

// With a multiplier the figures come at about 1, 2 and 3 seconds and the buttons right after the
// third. Without one the total comes alone at about 1 second, followed by the buttons.
Routine BonusSummary::showResultsBase(List<Ref<SceneObject>> objectsToHideWithoutMultiplier)
{
    Audio::switchMusicKeyImmediate("");
    playCorrectSound();
    // No wait lies between this and the hiding below, so the filled-in figures are not seen before
    // their turn.
    setAmounts();

    // A caption comes in with its figure, so that none stands over an empty place while the reveal runs.
    struct Revealed {
        Ref<RichText> amount;
        Ref<SceneObject> caption;
    };
    // The order of this list is the order of the reveal.
    List<Revealed> values = {
        {baseWinAmount, baseWinLabel}, {multiplierAmount, multiplierLabel}, {finalWinAmount, bonusWinLabel}};
    for (const Revealed& value : values) {
        value.amount->sceneObject()->setActive(false);
        // A caption may be missing from a template, but the three amounts are used unchecked and
        // must be wired.
        if (value.caption)
            value.caption->setActive(false);
    }

    // Each amount has its own track of this playlist.
    const std::string revealSound = Audio::soundMap("bonus_summary_reveal_value");
    if (!showsMultiplier()) {
        if (const Shared<PlaylistInfo> playlist = PlaylistInfo::find(revealSound)) {
            // The total is the third figure, so the tracks of the base win and the multiplier are
            // passed over to reach its own.
            playlist->skipTrack();
            playlist->skipTrack();
        }
        for (const Ref<SceneObject>& object : objectsToHideWithoutMultiplier)
            object->setActive(false);
        // The two figures dropped from the list were hidden above and so stay hidden.
        values = {Revealed{finalWinAmount, bonusWinLabel}};
    }
    for (const Revealed& value : values) {
        co_yield RuxoWaitForSeconds(REVEAL_INTERVAL);
        if (value.caption)
            value.caption->setActive(true);
        value.amount->sceneObject()->setActive(true);
        Audio::play(revealSound);
    }
    showButtons(true);
}

void BonusSummary::setAmounts()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // A gifted VIP multiplier takes the place of the bet multiplier in the label only. The total
    // is not worked out here: it is the manager's finalPayout as it stands.
    const int64_t multiplier =
        hasGiftedVipMultiplier() ? GiftedSpinsVipMultiplier::playerMultiplier : manager->currentMultiplier;
    baseWinAmount->setText(CreditsEconomy::convertCredits(BonusGamePresenter::instance()->currentPayout));
    multiplierAmount->setText(Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    finalWinAmount->setText(CreditsEconomy::convertCredits(manager->finalPayout));
    // A bonus that paid nothing is not congratulated on its win.
    if (manager->finalPayout <= 0) {
        // The title and the sparkles are optional, as a template may have neither.
        if (titleLabel)
            titleLabel->setText(Localize::textUpper("bonus_no_win"));
        if (winSparkle)
            winSparkle->setActive(false);
    }
}

void BonusSummary::showButtons(bool isShown)
{
    collectButton->setActive(isShown);
    closeButton->setActive(isShown);
}

void BonusSummary::loadSummaryIconCallback(std::string asset, Value loaded, Shared<Dict> data)
{
    // A result that holds no texture leaves the icon hidden. The widget is checked too, because
    // the load may finish after it has gone.
    const Shared<Texture> texture = loaded.valueOr(Shared<Texture>());
    if (!texture || !summaryIcon)
        return;
    summaryIcon->sceneObject()->setActive(true);
    WidgetExt::applyUITexture(summaryIcon, texture);
}

} // namespace casino
