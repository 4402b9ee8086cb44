/*
 * Plays out a win that is already decided: the win id in Charm::winData names one pay table entry,
 * and the board's light merely wanders before it settles there. init checks the win data, deals
 * the board and legend and clears the shared win data; startMinigame runs as a coroutine from the
 * play button through the highlight loop, the reveal and the choice. Use and save both end in
 * closeMe, which switches the music back and updates the meter. When init finds nothing to reveal,
 * it sets a flag and update does the closing.
 */
#include "store/charms/CharmWonDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/SlotBaseGame.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"
#include "store/charms/CharmsLegendDialog.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(CharmWonDialog, DialogBase);

namespace {

constexpr float MUSIC_FADE = 2.0f;

// Gives null for an empty list. The index relies on the upper bound of the range being exclusive:
// with 4 charms it lies from 0 to 3.
Shared<Charm> randomOf(const List<Shared<Charm>>& charms)
{
    return charms.empty() ? nullptr : charms[platform::Random::range(0, charms.count())];
}

} // namespace

void CharmWonDialog::describe(Description<CharmWonDialog>& type)
{
    type.field("miniGame", &CharmWonDialog::miniGame)
        .field("confirmation", &CharmWonDialog::confirmation)
        .field("subtitle", &CharmWonDialog::subtitle)
        .field("playButton", &CharmWonDialog::playButton)
        .field("stopButton", &CharmWonDialog::stopButton)
        .field("useNowButton", &CharmWonDialog::useNowButton)
        .field("saveButton", &CharmWonDialog::saveButton)
        .field("vipBonusLabel", &CharmWonDialog::vipBonusLabel)
        .field("charmIcon", &CharmWonDialog::charmIcon)
        .field("charmTypeLabel", &CharmWonDialog::charmTypeLabel)
        .field("charmDescriptionLabel", &CharmWonDialog::charmDescriptionLabel)
        .field("bottomLabel", &CharmWonDialog::bottomLabel)
        .field("grid", &CharmWonDialog::grid)
        .field("gamePieceTemplate", &CharmWonDialog::gamePieceTemplate)
        .field("timerParent", &CharmWonDialog::timerParent)
        .field("timerLabel", &CharmWonDialog::timerLabel)
        .field("rarityLegend", &CharmWonDialog::rarityLegend)
        .field("charmToast", &CharmWonDialog::charmToast)
        .field("rarityLegendIconTemplate", &CharmWonDialog::rarityLegendIconTemplate)
        .field("legendGrid", &CharmWonDialog::legendGrid)
        .field("commonLabel", &CharmWonDialog::commonLabel)
        .field("rareLabel", &CharmWonDialog::rareLabel)
        .field("legendArrow", &CharmWonDialog::legendArrow)
        .method("playClicked", &CharmWonDialog::playClicked)
        .method("stopClicked", &CharmWonDialog::stopClicked)
        .method("useNowClicked", &CharmWonDialog::useNowClicked)
        .method("saveClicked", &CharmWonDialog::saveClicked)
        .method("legendClicked", &CharmWonDialog::legendClicked);
}

void CharmWonDialog::showDialog()
{
    ToDoList::addDialog("charm_won", Dict::create(D::SHOW_IMMEDIATELY, true));
}

void CharmWonDialog::init()
{
    const Shared<JSON> winData = Charm::winData;
    if (!winData)
        return closeEmpty(), logError("CharmWonDialog called with no winData.");
    // The default of -1 keeps an absent number from being taken as an id, while 0 is accepted:
    // with no text id, a numeric 0 becomes the text "0".
    winId = winData->getString("round_1_stop_id", "");
    // Pay tables name their wins by text, but a test may give the id as a number.
    if (const int number = winData->getInt("round_1_stop_id", -1); winId.empty() && number >= 0)
        winId = std::to_string(number);
    if (winId.empty())
        return closeEmpty(), logError("CharmWonDialog called with no win_id in winData: " + winData->toString());

    // For a test, the running slot game is marked as being in a special win until closeMe clears
    // the mark.
    isTestFromDevPanel = winData->getBool("is_test", false);
    if (isTestFromDevPanel && SlotBaseGame::instance())
        SlotBaseGame::instance()->isSpecialWinActive = true;

    if (const Shared<VIPLevel> level = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel))
        SafeSet::labelText(
            vipBonusLabel, Localize::text("charm_vip_status_bonus_{0}", CommonText::formatNumber(level->rareCharmPct)));
    else if (vipBonusLabel)
        vipBonusLabel->sceneObject()->setActive(false);
    fitLegendArrow();

    const List<Shared<Charm>> visible = Charm::getVisibleCharms(false);
    const std::string payTableName = winData->getString("bonus_game_pay_table", "");
    // Checked here because dealBoard dereferences the pay table without testing it.
    if (!Charm::getPayTable(payTableName))
        return closeEmpty(), logError("CharmWonDialog: there is no pay table " + payTableName);
    dealBoard(visible, payTableName);
    // dealBoard sets winningPiece only when it reaches an entry whose id equals winId, so this
    // test also covers a missing grid or template.
    if (!winningPiece)
        return closeEmpty(),
               logError("CharmWonDialog: pay table " + payTableName + " has no entry for the win id " + winId);
    buildLegend(visible);

    SafeSet::sceneObjectActive(miniGame, true);
    SafeSet::sceneObjectActive(playButton, true);
    SafeSet::sceneObjectActive(rarityLegend, true);
    SafeSet::sceneObjectActive(stopButton, false);
    SafeSet::sceneObjectActive(timerParent, false);
    if (confirmation) {
        confirmation->transform()->setLocalScale({0.1f, 0.1f, 0.1f});
        confirmation->setActive(false);
    }
    // Cleared only now, after the id, the test flag and the pay table name have been read; the
    // rest of the dialog works from its own fields.
    Charm::winData = nullptr;
    Audio::play("WelcomeCharms");
    Audio::switchMusicKeyImmediate("CharmsBg", MUSIC_FADE);
}

void CharmWonDialog::closeEmpty()
{
    // Nothing can land, and a win left behind would be offered again after every spin.
    isEmpty = true;
    Charm::winData = nullptr;
}

// Stretches the arrow over the gap between the two labels. With labels 600 apart, 100 and 80 wide,
// the x scale becomes 600 - (100 + 80 + 6) = 414; a negative gap gives 0 instead of a mirrored
// arrow.
void CharmWonDialog::fitLegendArrow()
{
    if (!commonLabel || !rareLabel || !legendArrow)
        return;
    // The labels are brought up to date before their bounds are read, or the widths could belong
    // to an earlier text.
    commonLabel->forceUpdate();
    rareLabel->forceUpdate();
    const float between = rareLabel->transform()->localPosition().x - commonLabel->transform()->localPosition().x;
    const float width = between - (commonLabel->bounds().size.x + rareLabel->bounds().size.x + 6);
    const Vec3 scale = legendArrow->transform()->localScale();
    legendArrow->transform()->setLocalScale({std::max(width, 0.0f), scale.y, scale.z});
}

// Fills the 18 pieces in two passes: each pay table entry takes a random free piece, then the
// pieces left over get random visible charms. With 5 entries, 13 pieces are filler. A drawn piece
// leaves unassignedPieces, so no entry overwrites another.
void CharmWonDialog::dealBoard(const List<Shared<Charm>>& visible, const std::string& payTableName)
{
    if (!grid || !gamePieceTemplate)
        return;
    for (int i = 0; i < CHARM_PIECE_COUNT; ++i) {
        const Ref<SceneObject> copy = instantiate(gamePieceTemplate, grid->transform());
        copy->setActive(true);
        const Ref<CharmGamePiece> piece = copy->component<CharmGamePiece>();
        pieces.push_back(piece);
        unassignedPieces.push_back(piece);
    }
    for (const auto& [id, charm] : *Charm::getPayTable(payTableName)) {
        // Entries beyond the last free piece are dropped. If the winning one is among them,
        // winningPiece stays null and init closes the dialog.
        if (unassignedPieces.empty()) {
            logError("CharmWonDialog: There appears to be more paytable entries than game board pieces. Not good.");
            break;
        }
        const int index = platform::Random::range(0, unassignedPieces.count());
        const Ref<CharmGamePiece> piece = unassignedPieces[index];
        unassignedPieces.removeAt(index);
        const bool isWinning = id == winId;
        // The winning piece shows what was won, whatever this player may otherwise be shown.
        piece->setCharm(isWinning || charm->isValidToShow() ? charm : randomOf(visible));
        if (isWinning)
            winningPiece = piece;
    }
    for (const Ref<CharmGamePiece>& piece : unassignedPieces)
        piece->setCharm(randomOf(visible));
    grid->reposition();
    gamePieceTemplate->setActive(false);
}

void CharmWonDialog::buildLegend(const List<Shared<Charm>>& visible)
{
    if (!legendGrid || !rarityLegendIconTemplate || visible.empty())
        return;
    // Shares a fixed width among the icons: 11 charms get cells of 106, so an icon 212 wide is
    // scaled to 0.5, while one 80 wide stays at 1 because the clamp forbids enlarging.
    legendGrid->cellWidth = LEGEND_ICON_SPACE / static_cast<float>(visible.count());
    const float sizeX = rarityLegendIconTemplate->effectiveSize.x;
    const float scale = sizeX > 0 ? std::clamp(legendGrid->cellWidth / sizeX, 0.0f, 1.0f) : 1.0f;
    for (const Shared<Charm>& charm : visible) {
        const Ref<SceneObject> copy = instantiate(rarityLegendIconTemplate->sceneObject(), legendGrid->transform());
        copy->setActive(true);
        copy->transform()->setLocalScale({scale, scale, 1});
        copy->component<CharmGamePiece>()->setCharm(charm);
    }
    legendGrid->reposition();
    rarityLegendIconTemplate->sceneObject()->setActive(false);
}

Shared<Charm> CharmWonDialog::wonCharm() const
{
    return winningPiece ? winningPiece->charm() : nullptr;
}

void CharmWonDialog::update()
{
    // Closing waits until no dialog animation runs, and clearing the flag first makes this close
    // happen only once.
    if (isEmpty && !Dialog::isAnimating()) {
        isEmpty = false;
        Dialog::close(Ref<DialogBase>(this));
    }
    // The board is a game with no way out; once the charm shows, the back key keeps it as Save does, which spends
    // nothing.
    if (isChoosing && Dialog::current() == Ref<DialogBase>(this))
        AndroidUtil::checkBackButton(GenericDelegate{this, &CharmWonDialog::saveClicked});
}

void CharmWonDialog::playClicked()
{
    StartCoroutine(startMinigame());
}

// Each yield hands control back to the engine, so the stop button and update keep working during
// the waits. The steps are the wandering light, the pause on the winner, the shrinking board and
// the growing confirmation panel.
Routine CharmWonDialog::startMinigame()
{
    Audio::play("ButtonStartCharms");
    SafeSet::sceneObjectActive(subtitle, false);
    SafeSet::sceneObjectActive(playButton, false);
    SafeSet::sceneObjectActive(rarityLegend, false);
    SafeSet::sceneObjectActive(stopButton, true);
    SafeSet::sceneObjectActive(timerParent, true);

    const GameTimer countdown(GAME_DURATION);
    int index = 0;
    // Ends after five seconds or a press of stop. With a step each quarter second that is about 20
    // highlights, and a press takes effect once the current wait is over.
    while (!countdown.isExpired() && !isStopPressed) {
        SafeSet::labelText(timerLabel, CommonText::formatNumber(countdown.timeRemaining()));
        pieces[index]->setIsHighlighted(true);
        co_yield RuxoWaitForSeconds(CHANGE_HIGHLIGHT_DELAY);
        pieces[index]->setIsHighlighted(false);
        const int previous = index;
        // Draws again until the piece differs from the last one, so the light moves on every step;
        // this needs at least two pieces on the board.
        do {
            Audio::play("CycleThroughCharmsDing");
            index = platform::Random::range(0, pieces.count());
        } while (index == previous);
    }

    SafeSet::sceneObjectActive(stopButton, false);
    SafeSet::sceneObjectActive(timerParent, false);
    if (vipBonusLabel)
        vipBonusLabel->sceneObject()->setActive(false);
    // The loop has already turned its last light off, so the winner is the only piece lit.
    winningPiece->setIsHighlighted(true);
    Audio::play("FinalCharmSelectedCharms");
    co_yield RuxoWaitForSeconds(DELAY_AFTER_WIN);

    Audio::play("RemoveNotChosenCharms");
    // A charm that cannot be activated now can only be saved, so the use button goes and the save
    // button moves to x = 0 within its parent.
    if (wonCharm()->canActivate()) {
        SafeSet::labelText(bottomLabel, Localize::text("use_now_or_save_gift_chest"));
    } else {
        SafeSet::sceneObjectActive(useNowButton, false);
        if (saveButton) {
            const Vec3 at = saveButton->transform()->localPosition();
            saveButton->transform()->setLocalPosition({0, at.y, at.z});
        }
        SafeSet::labelText(bottomLabel, Localize::text("feature_active_save_gift_chest"));
    }
    Tween::scaleTo(miniGame, Axes(0, 0, 0), {.time = TRANSITION_TIME, .ease = Ease::InBack, .local = true});
    co_yield RuxoWaitForSeconds(TRANSITION_TIME);

    Audio::play("RevealCharmFanfare");
    SafeSet::sceneObjectActive(miniGame, false);
    SafeSet::sceneObjectActive(confirmation, true);
    StatsManager::Instance()->LogCount("Charms", "charm_granted", wonCharm()->keyName, "earned", "", "", 1);
    setUpdateWonCharmConfirmDialog();
    Tween::scaleTo(confirmation, Axes(1, 1, 1), {.time = TRANSITION_TIME, .ease = Ease::OutBack, .local = true});
    co_yield RuxoWaitForSeconds(TRANSITION_TIME);
    // Set last, so that the back key cannot save the charm before the panel is fully shown.
    isChoosing = true;
}

void CharmWonDialog::setUpdateWonCharmConfirmDialog()
{
    const Shared<Charm> charm = wonCharm();
    SafeSet::labelText(charmTypeLabel, Localize::toUpper(charm->title));
    SafeSet::labelText(charmDescriptionLabel, charm->description);
    CharmGamePiece::showIcon(charmIcon, *charm);
}

void CharmWonDialog::stopClicked()
{
    isStopPressed = true;
}

void CharmWonDialog::saveClicked()
{
    const Shared<Charm> charm = wonCharm();
    // In delayed redemption the charm is in the inbox already.
    if (!Charm::isDelayedRedemption())
        charm->createInboxItem(true, 1, "");
    closeMe();
    if (SlotsPlayer::isFacebookUser())
        charm->sendGift();
}

void CharmWonDialog::useNowClicked()
{
    const Shared<Charm> charm = wonCharm();
    // Opened from the inbox, the board leaves it showing the charm that is about to be spent.
    if (InboxDialog::instance)
        Dialog::close(InboxDialog::instance);
    closeMe();
    // In delayed redemption the charm is in the inbox already, and using it spends that item.
    if (Charm::isDelayedRedemption()) {
        // Matches the same Charm object, not an equal name. The first item holding it is used, and
        // with no match activatingInboxItem is left as it was.
        const auto held = std::ranges::find_if(
            InboxItem::all, [&](const Shared<InboxItem>& item) { return item && item->charm == charm; });
        if (held != InboxItem::all.end())
            Charm::activatingInboxItem = *held;
    }
    // Runs on the shared runner because this dialog is closing, and a coroutine of its own could
    // stop with it.
    RoutineRunner::instance()->StartCoroutine(charm->preactivate(nullptr, SlotsPlayer::isFacebookUser()));
}

void CharmWonDialog::legendClicked()
{
    CharmsLegendDialog::showDialog();
}

void CharmWonDialog::closeMe()
{
    // Stops update from offering the back key again while the dialog closes, which would save the
    // charm a second time.
    isChoosing = false;
    Audio::play("ButtonCollectFlourishCharms");
    Audio::play("SummaryCharms");
    Audio::switchMusicKeyImmediate(Audio::soundMap("reelspin_base"), MUSIC_FADE);
    // The true argument marks a reset after a win, which lets the bar fall; an ordinary update
    // only raises it.
    if (const auto meter = CharmsMeterInGame::instance())
        meter->updateCharmMeter(true);
    Dialog::close(Ref<DialogBase>(this));
    if (isTestFromDevPanel && SlotBaseGame::instance()) {
        SlotBaseGame::instance()->isSpecialWinActive = false;
        SlotBaseGame::instance()->idleTimer = Time::gameTime();
    }
}

} // namespace casino
