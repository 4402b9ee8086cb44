/*
 * Drives a bonus of three stages: a bell reveals a character, that character's items give credits,
 * the jackpot or a tray card, and a tray leads back to the items or ends the round. changeStage
 * switches the music, colliders and visible stages, while the reveal routines play one slot's
 * reveal and pay it if it was picked. gameCharacter indexes the per-character lists, and winnings
 * join the presenter's currentPayout once the score has counted up to them.
 */
#include "games/downton01/Downton01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "games/downton01/Bride01Tray.h"
#include "games/downton01/Downton01Bell.h"
#include "games/downton01/Downton01PickItem.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {

using Base = PickingGame<WheelOutcome, TrayPickemGame>;

} // namespace

// The alias is needed because the comma between the template's two arguments would split them into
// separate macro arguments.
REGISTER_COMPONENT(Downton01Pickem, Base);

void Downton01Pickem::describe(Description<Downton01Pickem>& type)
{
    type.field("jackpotLabelScaler", &Downton01Pickem::jackpotLabelScaler)
        .field("characterPortraitSprits", &Downton01Pickem::characterPortraitSprits);
}

void Downton01Pickem::init()
{
    PickingGame::init();
    const Shared<WheelPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    // With no outcome or no entry, the setup still runs, but with an empty bonus name.
    setUpTheBonus(entry ? entry->bonusGame : std::string());
    Audio::play(BONUS_INTRO_VO_SOUND);
    Audio::switchMusicKeyImmediate(BELL_PICK_BG_MUSIC, 2);
}

void Downton01Pickem::changeStage(int newStage)
{
    // Read before enterStage is called, because the branches below depend on the stage being left
    // as well as the one entered.
    const int oldStage = gameStage;
    if (!enterStage(newStage, enumName(static_cast<GameStageEnum>(newStage))))
        return;
    if (newStage == FIRST_STAGE) {
        showStages(true, false, false);
    } else if (newStage == TRAY_STAGE) {
        // The items stay visible behind the trays, so their colliders go off while a tray is
        // chosen. The branch that leaves the tray stage turns them on again.
        setItemCollidersEnabled(false);
        Audio::switchMusicKeyImmediate(TRAY_PICK_BG_MUSIC, 2);
        showStages(false, true, true);
    } else if (oldStage == TRAY_STAGE) {
        // No music is switched on the way back from the trays: revealTray has already asked for
        // the item music by then.
        setItemCollidersEnabled(true);
        makeTraysReady(TRAY_IDLE_ANIM, true);
        showStages(false, true, false);
    } else {
        Audio::switchMusicKeyImmediate(ITEM_PICK_BG_MUSIC, 2);
        showStages(false, true, false);
        if (oldStage == FIRST_STAGE && gameCharacter != NO_CHARACTER) {
            // If the character's portrait is already showing, the loop is skipped and the
            // portraits are left as they are. Otherwise one is chosen: with gameCharacter 2,
            // portrait 2 goes on and the others go off.
            const bool isShown = characterPortraitSprits.hasIndex(gameCharacter)
                && characterPortraitSprits[gameCharacter] && characterPortraitSprits[gameCharacter]->isActive();
            for (int character = 0; character < characterPortraitSprits.count() && !isShown; ++character) {
                if (characterPortraitSprits[character])
                    characterPortraitSprits[character]->setActive(character == gameCharacter);
            }
            for (const Ref<SceneObject>& item : roundButtonList[ITEM_STAGE].buttonList) {
                if (const Ref<Animator> animator = partOf<Animator>(item))
                    animator->play(ITEM_IDLE_ANIM_NAMES[gameCharacter]);
            }
        }
    }
}

std::string Downton01Pickem::pickMeState(int stage) const
{
    if (stage == TRAY_STAGE)
        return TRAY_PICKME_ANIM;
    if (stage == ITEM_STAGE)
        return ITEM_PICKME_ANIM_NAMES[gameCharacter];
    return BELL_PICKME_ANIM_NAME;
}

void Downton01Pickem::playSummary()
{
    Audio::play(BONUS_SUMMARY_VO);
}

Routine Downton01Pickem::revealBell(Ref<SceneObject> slot, int pick, bool isPick)
{
    const Ref<Downton01Bell> bell = partOf<Downton01Bell>(slot);
    // A slot leaves the pick-me list before its reveal starts, so that a pick-me cue does not play
    // over the reveal.
    pickmeButtonList[FIRST_STAGE].remove(slot);
    if (isPick) {
        Audio::play(BELL_PICKED_SOUND);
        Audio::playWithDelay(BELL_CHARACTER_VO_SOUND_LIST[pick], 1);
    } else {
        playRevealOtherSound();
    }
    // The pick indexes each list: pick 2 plays Mary's reveal with her jackpot and 3 stars.
    if (bell)
        co_yield StartCoroutine(bell->reveal(
            BELL_REVEAL_ANIM_NAMES[pick], isPick, jackpotOf(pick), grayedOutRevealStyle, CHARACTER_STAR_NUMBERS[pick]));
    if (isPick)
        takeCharacterJackpot(pick);
}

Routine Downton01Pickem::revealCharacterItem(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    const Ref<Downton01PickItem> item = partOf<Downton01PickItem>(slot);
    pickmeButtonList[ITEM_STAGE].remove(slot);
    bool isVoiceDue = false;
    // Each picked item counts, whatever it holds, so the voice falls due on the 2nd, 4th and 6th
    // picks. A jackpot on an even pick uses up that turn without playing the line.
    if (isPick)
        isVoiceDue = ++numItemsPicked % 2 == 0;
    // A missing pick becomes an empty group with 0 credits and so takes the plain credits path at
    // the end.
    const std::string group = pick ? pick->groupId : std::string();
    const int64_t credits = pick ? pick->credits : 0;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();

    if (group == "JACKPOT") {
        if (isPick)
            Audio::play(REVEAL_JACKPOT_SOUND);
        else
            playRevealOtherSound();
        if (item)
            co_yield StartCoroutine(item->reveal(
                ITEM_JACKPOT_REVEAL_ANIM_NAMES[gameCharacter], isPick, credits, grayedOutRevealStyle, true));
        if (!isPick)
            co_return;
        if (jackpotWinFrameAnimObj)
            jackpotWinFrameAnimObj->setActive(true);
        // The pulses are started without being waited for, so they run beside the voice and the
        // score count.
        StartCoroutine(pulsateJackpotAmount(8));
        StartCoroutine(pulsateJackpotLabel(8));
        co_yield RuxoWaitForSeconds(JACKPOT_VO_DELAY_TIME);
        Audio::play(REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST[gameCharacter]);
        // The jackpot as it has grown, whatever the item shows.
        co_yield StartCoroutine(
            animateScore(presenter->currentPayout, presenter->currentPayout + currentJackpotAmount));
        // Added after the count, whose start was read from the same field: from 500 with a jackpot
        // of 2000, the score runs 500 to 2500 and the payout then becomes 2500.
        presenter->currentPayout += currentJackpotAmount;
        co_return;
    }
    if (isPick) {
        Audio::play(REVEAL_ITEM_CREDITS_SOUND);
        if (isVoiceDue)
            Audio::play(EVERY_OTHER_ITEM_PICK_VO);
    } else {
        playRevealOtherSound();
    }
    // A tray card adds nothing to the payout here; its credits are just handed to the item's
    // reveal.
    if (group == "SAVE") {
        if (item)
            co_yield StartCoroutine(
                item->reveal(ITEM_TRAY_REVEAL_ANIM_NAMES[gameCharacter], isPick, credits, grayedOutRevealStyle, false));
        co_return;
    }
    if (item)
        co_yield StartCoroutine(
            item->reveal(ITEM_REVEAL_CREDIT_ANIM_NAMES[gameCharacter], isPick, credits, grayedOutRevealStyle, false));
    if (!isPick)
        co_return;
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;
}

Routine Downton01Pickem::revealTray(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    const Ref<Animator> animator = partOf<Animator>(slot);
    const Ref<Bride01Tray> tray = partOf<Bride01Tray>(slot);
    pickmeButtonList[TRAY_STAGE].remove(slot);
    const auto greyOut = [&] {
        if (tray)
            tray->grayOut(grayedOutRevealStyle);
        playRevealOtherSound();
    };

    // A missing tray pick is treated as a goodbye, which also means that pick can be used without
    // a check further down.
    if (!pick || pick->isGameOver) {
        if (isPick)
            Audio::play(REVEAL_BOUQUET_SOUND);
        else
            greyOut();
        if (animator)
            animator->play(TRAY_GOODBYE_REVEAL_ANIM);
        co_yield RuxoWaitForSeconds(TRAY_REVEAL_ANIM_TIME);
        if (isPick)
            co_yield StartCoroutine(revealRemainingSlots());
        co_return;
    }
    if (isPick) {
        Audio::playMusic(REVEAL_INVITE_SOUND, 2, 0, false);
        Audio::switchMusicKey(ITEM_PICK_BG_MUSIC, -1);
    } else {
        greyOut();
    }
    if (animator)
        animator->play(TRAY_RSVP_REVEAL_ANIM);
    co_yield RuxoWaitForSeconds(TRAY_REVEAL_ANIM_TIME);
    if (!isPick)
        co_return;
    // The remaining trays are revealed before the stage changes, because changeStage puts the
    // trays back to idle and hides them.
    co_yield StartCoroutine(revealRemainingSlots());
    changeStage(ITEM_STAGE);
    Audio::play(JACKPOT_VALUE_INCREASED_SOUND);
    Audio::playWithDelay(CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS[gameCharacter], 1);
    // The raised jackpot is stored before showJackpotAmount, and a later jackpot item pays this
    // stored amount. The tray's own credits are counted and paid separately below.
    currentJackpotAmount += pick->jackpotIncrease;
    showJackpotAmount();
    StartCoroutine(pulsateJackpotAmount(3));
    StartCoroutine(pulsateJackpotLabel(3));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pick->credits));
    presenter->currentPayout += pick->credits;
}

} // namespace casino
