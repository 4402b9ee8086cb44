/*
 * Runs a three-round picking bonus: init prepares it, changeStage moves play between stalls,
 * dresses and trays, and the reveal routines answer the picks. A reveal routine takes its slot off
 * the pick-me list, plays sound and animation, and then settles what was won. The rounds share
 * gameCharacter, which selects entries in the per-character lists, and currentJackpotAmount, which
 * an RSVP tray raises and a jackpot dress pays out. Winnings go to the presenter's currentPayout
 * after the score animation has finished. The way back from trays to dresses starts inside
 * revealTray, not from outside.
 */
#include "games/bride01/Bride01Pickem.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/bride01/Bride01Dress.h"
#include "games/bride01/Bride01Stall.h"
#include "games/common/SceneParts.h"
#include "games/downton01/Bride01Tray.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

namespace {

using Base = PickingGame<WheelOutcome, TrayPickemGame>;

// An empty setting means that the moment has no sound, so optional sounds go through here and not
// straight to Audio::play.
void playIfAny(const std::string& key)
{
    if (!key.empty())
        Audio::play(key);
}

} // namespace

// The Base alias is needed because the comma in the template's argument list would split the
// macro's arguments.
REGISTER_COMPONENT(Bride01Pickem, Base);

// Settings and scene links are registered under their member names. Run-time state such as
// numDressesPicked and dressStagePos is left out.
void Bride01Pickem::describe(Description<Bride01Pickem>& type)
{
    using B = Bride01Pickem;
    type.field("STALL_PICKME_ANIM_NAME", &B::STALL_PICKME_ANIM_NAME)
        .field("DRESS_PICKME_ANIM_NAME", &B::DRESS_PICKME_ANIM_NAME)
        .field("TRAY_PICKME_ANIM", &B::TRAY_PICKME_ANIM)
        .field("CURTAIN_PICK_BG_MUSIC", &B::CURTAIN_PICK_BG_MUSIC)
        .field("DRESS_PICK_BG_MUSIC", &B::DRESS_PICK_BG_MUSIC)
        .field("TRAY_PICK_BG_MUSIC", &B::TRAY_PICK_BG_MUSIC)
        .field("STALL_PICKME_SOUND", &B::STALL_PICKME_SOUND)
        .field("DRESS_PICKME_SOUND", &B::DRESS_PICKME_SOUND)
        .field("TRAY_PICKME_SOUND", &B::TRAY_PICKME_SOUND)
        .field("STALL_PICKED_SOUND", &B::STALL_PICKED_SOUND)
        .field("DRESS_PICKED_SOUND", &B::DRESS_PICKED_SOUND)
        .field("TRAY_PICKED_SOUND", &B::TRAY_PICKED_SOUND)
        .field("CURTAIN_REVEAL_SOUND", &B::CURTAIN_REVEAL_SOUND)
        .field("REVEAL_JACKPOT_SOUND", &B::REVEAL_JACKPOT_SOUND)
        .field("REVEAL_INVITE_SOUND", &B::REVEAL_INVITE_SOUND)
        .field("REVEAL_BOUQUET_SOUND", &B::REVEAL_BOUQUET_SOUND)
        .field("REVEAL_DRESS_CREDITS_SOUND", &B::REVEAL_DRESS_CREDITS_SOUND)
        .field("REVEAL_DRESS_RSVP_SOUND", &B::REVEAL_DRESS_RSVP_SOUND)
        .field("JACKPOT_VALUE_INCREASED_SOUND", &B::JACKPOT_VALUE_INCREASED_SOUND)
        .field("CHARACTER_STAR_NUMBERS", &B::CHARACTER_STAR_NUMBERS)
        .field("STALL_REVEAL_ANIM_NAMES", &B::STALL_REVEAL_ANIM_NAMES)
        .field("DRESS_JACKPOT_REVEAL_ANIM_NAMES", &B::DRESS_JACKPOT_REVEAL_ANIM_NAMES)
        .field("CHARACTER_SPRITE_NAMES", &B::CHARACTER_SPRITE_NAMES)
        .field("CURTAIN_CHARACTER_VO_SOUND_LIST", &B::CURTAIN_CHARACTER_VO_SOUND_LIST)
        .field("REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST", &B::REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST)
        .field("CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS", &B::CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS)
        .field("characterPaytableNames", &B::characterPaytableNames)
        .field("useAnimationsForGreyReveals", &B::useAnimationsForGreyReveals)
        .field("trayRSVPRevealAnimation", &B::trayRSVPRevealAnimation)
        .field("trayFlowerRevealAnimation", &B::trayFlowerRevealAnimation)
        .field("trayRSVPRevealAnimationGrey", &B::trayRSVPRevealAnimationGrey)
        .field("trayFlowerRevealAnimationGrey", &B::trayFlowerRevealAnimationGrey)
        .field("WAIT_BEFORE_TRAY_TO_DRESS_TRANSITION", &B::WAIT_BEFORE_TRAY_TO_DRESS_TRANSITION)
        .field("hideDressStageWhenTrayIsVisible", &B::hideDressStageWhenTrayIsVisible)
        .field("dressCharacterSprite", &B::dressCharacterSprite)
        .field("round2Characters", &B::round2Characters);
}

// Matches the text anywhere in the game key, so a longer key that contains it counts too.
bool Bride01Pickem::isBride01()
{
    return containsText(GameState::gameKey(), "bride01");
}

void Bride01Pickem::init()
{
    PickingGame::init();
    // With no outcome or no entry, setUpTheBonus still runs, but with an empty bonus game name.
    const Shared<WheelPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    setUpTheBonus(entry ? entry->bonusGame : std::string());
    Audio::play(Audio::soundMap(BONUS_INTRO_VO_SOUND_KEY));
    Audio::switchMusicKeyImmediate(CURTAIN_PICK_BG_MUSIC, 2);
    // Taken here because changeStage may later shift the dress stage for the tray round and needs
    // the resting position to put it back.
    if (stageSceneObjects.hasIndex(ITEM_STAGE) && stageSceneObjects[ITEM_STAGE])
        dressStagePos = stageSceneObjects[ITEM_STAGE]->transform()->position();
}

void Bride01Pickem::changeStage(int newStage)
{
    // Read before enterStage, since the dress branch below must know which round was left.
    const int oldStage = gameStage;
    // A refused change returns before music, colliders or visibility are touched.
    if (!enterStage(newStage, enumName(static_cast<GameStageEnum>(newStage))))
        return;
    const Ref<SceneObject> dressStage =
        stageSceneObjects.hasIndex(ITEM_STAGE) ? stageSceneObjects[ITEM_STAGE] : nullptr;
    if (newStage == FIRST_STAGE) {
        showStages(true, false, false);
        return;
    }
    if (newStage == TRAY_STAGE) {
        // The dress stage stays active behind the trays, so its colliders are switched off to keep
        // dresses from taking picks.
        setItemCollidersEnabled(false);
        Audio::switchMusicKeyImmediate(TRAY_PICK_BG_MUSIC, 2);
        showStages(false, true, true);
        // The stage is moved by -10000 in z and not deactivated: a resting z of 5 becomes -9995.
        // The offset starts from the stored position, so repeated tray rounds do not add up.
        if (hideDressStageWhenTrayIsVisible && dressStage)
            dressStage->transform()->setPosition({dressStagePos.x, dressStagePos.y, dressStagePos.z - 10000});
        return;
    }
    // Coming back from the trays, the music is left alone because revealTray has already asked for
    // the dress music behind the invitation tune. Arriving from the stalls, the switch is made
    // here.
    if (oldStage == TRAY_STAGE) {
        setItemCollidersEnabled(true);
        // The trays keep their tint from the round before.
        makeTraysReady(isBride01() ? TRAY_IDLE_ANIM : "", false);
    } else {
        Audio::switchMusicKeyImmediate(DRESS_PICK_BG_MUSIC, 2);
    }
    // A filled round2Characters list takes precedence and the shared sprite is then not touched.
    // Otherwise the sprite is changed only when a character is known and its name differs, so a
    // return from the trays does not redo the work.
    if (!round2Characters.empty()) {
        if (round2Characters.hasIndex(gameCharacter) && round2Characters[gameCharacter])
            round2Characters[gameCharacter]->setActive(true);
    } else if (gameCharacter != NO_CHARACTER && dressCharacterSprite
        && dressCharacterSprite->spriteName() != CHARACTER_SPRITE_NAMES[gameCharacter]) {
        dressCharacterSprite->setSpriteName(CHARACTER_SPRITE_NAMES[gameCharacter]);
        dressCharacterSprite->markChanged();
        dressCharacterSprite->makePixelPerfect();
    }
    showStages(false, true, false);
    // Undoes the shift made for the tray round. On the first visit the stage is already there and
    // nothing moves.
    if (hideDressStageWhenTrayIsVisible && dressStage)
        dressStage->transform()->setPosition(dressStagePos);
}

// Any stage other than trays or dresses falls through to the stall state. pickMeSound makes the
// same choice, so a new stage needs a branch in both.
std::string Bride01Pickem::pickMeState(int stage) const
{
    if (stage == TRAY_STAGE)
        return TRAY_PICKME_ANIM;
    if (stage == ITEM_STAGE)
        return DRESS_PICKME_ANIM_NAME;
    return STALL_PICKME_ANIM_NAME;
}

std::string Bride01Pickem::pickMeSound(int stage) const
{
    if (stage == TRAY_STAGE)
        return TRAY_PICKME_SOUND;
    if (stage == ITEM_STAGE)
        return DRESS_PICKME_SOUND;
    return STALL_PICKME_SOUND;
}

void Bride01Pickem::playSummary()
{
    if (isBride01())
        Audio::play(BONUS_SUMMARY_VO);
}

// The pick is a character index from 0 to 4 and is used unchecked in the per-character lists, so
// those lists must have an entry for it.
Routine Bride01Pickem::revealStall(Ref<SceneObject> slot, int pick, bool isPick)
{
    const Ref<Bride01Stall> stall = partOf<Bride01Stall>(slot);
    pickmeButtonList[FIRST_STAGE].remove(slot);
    if (isPick) {
        playIfAny(STALL_PICKED_SOUND);
        playIfAny(CURTAIN_REVEAL_SOUND);
        playIfAny(CURTAIN_CHARACTER_VO_SOUND_LIST[pick]);
    } else {
        playRevealOtherSound();
    }
    if (stall)
        co_yield StartCoroutine(stall->reveal(STALL_REVEAL_ANIM_NAMES[pick], isPick, jackpotOf(pick),
            grayedOutRevealStyle, CHARACTER_STAR_NUMBERS[pick]));
    // Runs after the curtain animation has been waited out, and also when the slot has no
    // Bride01Stall part.
    if (isPick)
        takeCharacterJackpot(pick);
}

// The pick's group selects one of three results: JACKPOT pays the grown jackpot, SAVE shows the
// tray invitation and pays nothing here, and anything else pays credits. A null pick shows as
// credits of 0.
Routine Bride01Pickem::revealDress(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    const Ref<Bride01Dress> dress = partOf<Bride01Dress>(slot);
    pickmeButtonList[ITEM_STAGE].remove(slot);
    bool isVoiceDue = false;
    if (isPick) {
        // The counter goes up first, on whichever machine is playing, and jackpot picks count as
        // well. The first dress gives 1 and no voice, the second gives 2 and makes it due.
        isVoiceDue = ++numDressesPicked % 2 == 0 && isBride01();
        playIfAny(DRESS_PICKED_SOUND);
    }
    const std::string group = pick ? pick->groupId : std::string();
    const int64_t credits = pick ? pick->credits : 0;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();

    if (group == "JACKPOT") {
        if (isPick)
            playIfAny(REVEAL_JACKPOT_SOUND);
        else
            playRevealOtherSound();
        if (dress)
            co_yield StartCoroutine(dress->reveal(DRESS_JACKPOT_REVEAL_ANIM_NAMES[gameCharacter], isPick, credits,
                grayedOutRevealStyle, true, "JACKPOT", gameCharacter));
        // An unpicked jackpot dress is only shown; the win frame, voice and payment belong to the
        // picked one.
        if (!isPick)
            co_return;
        if (jackpotWinFrameAnimObj)
            jackpotWinFrameAnimObj->setActive(true);
        co_yield RuxoWaitForSeconds(JACKPOT_VO_DELAY_TIME);
        playIfAny(REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST[gameCharacter]);
        // The jackpot as it has grown, whatever the dress shows.
        co_yield StartCoroutine(
            animateScore(presenter->currentPayout, presenter->currentPayout + currentJackpotAmount));
        // Added after the animation, which was given the old payout as its start. Adding it
        // earlier would make the count begin at the final sum.
        presenter->currentPayout += currentJackpotAmount;
        co_return;
    }
    const bool isSave = group == "SAVE";
    if (isPick) {
        playIfAny(isSave ? REVEAL_DRESS_RSVP_SOUND : REVEAL_DRESS_CREDITS_SOUND);
        if (isVoiceDue)
            Audio::play(EVERY_OTHER_DRESS_PICK_VO);
    } else {
        playRevealOtherSound();
    }
    if (dress)
        co_yield StartCoroutine(dress->reveal(isSave ? DRESS_TRAY_REVEAL_ANIM_NAME : DRESS_CREDIT_REVEAL_ANIM_NAME,
            isPick, credits, grayedOutRevealStyle, false, isSave ? "SAVE" : "CREDITS", 0));
    // An invitation pays later, through the tray, and unpicked dresses pay nothing.
    if (isSave || !isPick)
        co_return;
    // With a payout of 500 and 200 credits the score runs from 500 to 700, and 700 is then stored.
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + credits));
    presenter->currentPayout += credits;
}

Routine Bride01Pickem::revealTray(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    const Ref<Animator> animator = partOf<Animator>(slot);
    const Ref<Bride01Tray> tray = partOf<Bride01Tray>(slot);
    pickmeButtonList[TRAY_STAGE].remove(slot);
    // A missing pick is treated as flowers, so the RSVP path below can read pick without checking
    // it.
    const bool isFlowers = !pick || pick->isGameOver;
    if (tray)
        tray->hideObjectsForOutcome(isFlowers ? "GAMEOVER" : "CONTINUE");
    const std::string& state = isFlowers ? trayFlowerRevealAnimation : trayRSVPRevealAnimation;
    const auto play = [&animator](const std::string& name) {
        if (animator && !name.empty())
            animator->play(name);
    };

    if (!isPick) {
        playRevealOtherSound();
        // Grey reveals either have states of their own or reuse the normal state on a tinted tray.
        if (useAnimationsForGreyReveals) {
            play(isFlowers ? trayFlowerRevealAnimationGrey : trayRSVPRevealAnimationGrey);
        } else {
            if (tray)
                tray->grayOut(grayedOutRevealStyle);
            play(state);
        }
        co_yield RuxoWaitForSeconds(TRAY_REVEAL_ANIM_TIME);
        co_return;
    }
    playIfAny(TRAY_PICKED_SOUND);
    // Flowers show the remaining trays and return without changing stage or paying.
    if (isFlowers) {
        playIfAny(REVEAL_BOUQUET_SOUND);
        play(state);
        co_yield RuxoWaitForSeconds(TRAY_REVEAL_ANIM_TIME);
        co_yield StartCoroutine(revealRemainingSlots());
        co_return;
    }
    Audio::playMusic(REVEAL_INVITE_SOUND, 2, 0, false);
    // Asked for right after the invitation tune, which is why changeStage does not switch the
    // music on the way back.
    Audio::switchMusicKey(DRESS_PICK_BG_MUSIC, -1);
    play(state);
    co_yield RuxoWaitForSeconds(TRAY_REVEAL_ANIM_TIME);
    co_yield StartCoroutine(revealRemainingSlots());
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_TRAY_TO_DRESS_TRANSITION);
    // Must come before flashTrayStage, because changeStage hides the trays that the flash then
    // shows for a frame.
    changeStage(ITEM_STAGE);
    co_yield StartCoroutine(flashTrayStage());
    playIfAny(JACKPOT_VALUE_INCREASED_SOUND);
    Audio::playWithDelay(CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS[gameCharacter], 1);
    // The raise lasts for the dresses that follow: a jackpot of 1000 raised by 250 makes a later
    // jackpot dress pay 1250.
    currentJackpotAmount += pick->jackpotIncrease;
    showJackpotAmount();
    // Started without being waited for, so the pulses run while the score counts up.
    StartCoroutine(pulsateJackpotAmount(3));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pick->credits));
    presenter->currentPayout += pick->credits;
}

Routine Bride01Pickem::flashTrayStage()
{
    const Ref<SceneObject> trays = stageSceneObjects.hasIndex(TRAY_STAGE) ? stageSceneObjects[TRAY_STAGE] : nullptr;
    if (!trays)
        co_return;
    const Ref<Transform> place = trays->transform();
    // The shift is relative and is undone by the same amount at the end, so both steps must keep
    // equal and opposite values.
    place->setLocalPosition(place->localPosition() + Vec3{-5000, 0, 0});
    trays->setActive(true);
    co_yield nextFrame;
    trays->setActive(false);
    // Waits a frame after hiding, so the stage is not moved back into view in the frame in which
    // it was still active.
    co_yield nextFrame;
    place->setLocalPosition(place->localPosition() + Vec3{5000, 0, 0});
}

} // namespace casino
