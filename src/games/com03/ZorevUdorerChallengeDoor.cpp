/*
 * Opens, closes and prompts a single door. A picked door is revealed by a routine that writes the
 * amount, starts sounds and a clip, and polls the clip until it stops; an unpicked door switches
 * to its reveal at once and is greyed. Both paths set the revealed flag, which keeps a running
 * prompt from disturbing an open door. resetDoor clears the flag and undoes the greying, using the
 * text colours saved in onCreate.
 */
#include "games/com03/ZorevUdorerChallengeDoor.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "games/common/SceneParts.h"

#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ZorevUdorerChallengeDoor, RuxoCoroutineBehaviour);

namespace {

// Maps a zero-based level to its voice line. The clamp keeps the index inside the four entries:
// stage 2 gives the third line, and a stage of 7 would give the fourth.
const char* daleVoiceOf(int stage)
{
    using Door = ZorevUdorerChallengeDoor;
    constexpr const char* voices[] = {Door::REVEAL_DALE_VO_STAGE_1, Door::REVEAL_DALE_VO_STAGE_2,
        Door::REVEAL_DALE_VO_STAGE_3, Door::REVEAL_DALE_VO_STAGE_4};
    return voices[std::clamp(stage, 0, Door::LAST_STAGE)];
}

/// The doors hold credits of the smallest bet; they show what they pay at the player's.
void write(const Ref<Label>& label, int64_t amount)
{
    if (label)
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(amount), true));
}

} // namespace

void ZorevUdorerChallengeDoor::describe(Description<ZorevUdorerChallengeDoor>& type)
{
    type.field("daleRevealObject", &ZorevUdorerChallengeDoor::daleRevealObject)
        .field("daleText", &ZorevUdorerChallengeDoor::daleText)
        .field("daleSprite", &ZorevUdorerChallengeDoor::daleSprite)
        .field("valueRevealObject", &ZorevUdorerChallengeDoor::valueRevealObject)
        .field("valueText", &ZorevUdorerChallengeDoor::valueText)
        .field("gameEndRevealObject", &ZorevUdorerChallengeDoor::gameEndRevealObject)
        .field("gameEndText", &ZorevUdorerChallengeDoor::gameEndText)
        .field("gameEndSprite", &ZorevUdorerChallengeDoor::gameEndSprite)
        .field("doorSprite", &ZorevUdorerChallengeDoor::doorSprite)
        .field("doorAnimation", &ZorevUdorerChallengeDoor::doorAnimation);
}

// Saves the label colours before a reveal can grey them, since resetDoor has no other source for
// them. The sprites' colours are not saved; resetDoor sets those to white.
void ZorevUdorerChallengeDoor::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    if (valueText)
        valueTextColor = valueText->color();
    if (daleText)
        daleTextColor = daleText->color();
    if (gameEndText)
        gameEndTextColor = gameEndText->color();
}

void ZorevUdorerChallengeDoor::setDoorIdle()
{
    if (doorAnimation)
        doorAnimation->play(IDLE_ANIMATION_NAME);
}

// Shows at most one of the three reveal objects and keeps the flag in step with it: NONE matches
// none of them, so it hides all three and marks the door as closed.
void ZorevUdorerChallengeDoor::changeRevealType(RevealTypeEnum revealType)
{
    revealed = revealType != RevealTypeEnum::NONE;
    setActive(daleRevealObject, revealType == RevealTypeEnum::DALE);
    setActive(valueRevealObject, revealType == RevealTypeEnum::VALUE);
    setActive(gameEndRevealObject, revealType == RevealTypeEnum::END_GAME);
}

void ZorevUdorerChallengeDoor::changeDoorStyle(int gameStage)
{
    if (doorSprite)
        doorSprite->setSpriteName(DOOR_SPRITE_NAMES[std::clamp(gameStage, 0, LAST_STAGE)]);
}

// Returns the door to its closed state for a new level, whichever way it was opened before.
void ZorevUdorerChallengeDoor::resetDoor()
{
    setDoorIdle();
    changeRevealType(RevealTypeEnum::NONE);
    if (valueText)
        valueText->setColor(valueTextColor);
    if (daleText)
        daleText->setColor(daleTextColor);
    if (gameEndText)
        gameEndText->setColor(gameEndTextColor);
    if (daleSprite)
        daleSprite->setColor(Color::white());
    if (gameEndSprite)
        gameEndSprite->setColor(Color::white());
    // openUnpicked hides the door's own object, so without this a door left unpicked on one level
    // would be missing on the next.
    sceneObject()->setActive(true);
}

bool ZorevUdorerChallengeDoor::play(const std::string& clip)
{
    return doorAnimation && doorAnimation->play(clip);
}

bool ZorevUdorerChallengeDoor::isPlaying(const std::string& clip) const
{
    return doorAnimation && doorAnimation->isPlaying(clip);
}

Routine ZorevUdorerChallengeDoor::playDalePickRevealAnimation(int64_t amount, int stage)
{
    // Has to be set before the reveal clip starts. A prompt still polling its own clip wakes once
    // that clip is replaced, and would put the door back to idle if the flag were still false.
    revealed = true;
    write(daleText, amount);
    Audio::play(DOOR_OPEN_SOUND);
    Audio::play(DOOR_REVEAL_SPARKLE_SOUND);
    // The stage counts from 0 and the sound names from 1, so stage 2 plays DRRevealDale3.
    Audio::play(REVEAL_DALE_SOUND + std::to_string(stage + 1));
    play(REVEAL_DALE_ANIMATION_NAME);
    // Without a clip player isPlaying is false, so the loop is skipped and the reveal goes
    // straight on to its voice.
    while (isPlaying(REVEAL_DALE_ANIMATION_NAME))
        co_yield nullptr;
    Audio::play(daleVoiceOf(stage));
}

Routine ZorevUdorerChallengeDoor::playValueRevealAnimation(int64_t amount, int stage)
{
    revealed = true;
    write(valueText, amount);
    Audio::play(DOOR_OPEN_SOUND);
    Audio::play(DOOR_REVEAL_SPARKLE_SOUND);
    Audio::play(REVEAL_CREDITS_SOUND);
    play(REVEAL_NUMBER_ANIMATION_NAME);
    while (isPlaying(REVEAL_NUMBER_ANIMATION_NAME))
        co_yield nullptr;
    if (stage == LAST_STAGE)
        Audio::play(REVEAL_DALE_VO_STAGE_4);
}

Routine ZorevUdorerChallengeDoor::playGameEndRevealAnimation()
{
    revealed = true;
    Audio::play(DOOR_OPEN_SOUND);
    Audio::play(DOOR_REVEAL_SPARKLE_SOUND);
    Audio::play(REVEAL_MING_SOUND);
    play(END_GAME_REVEAL_ANIMATION_NAME);
    while (isPlaying(END_GAME_REVEAL_ANIMATION_NAME))
        co_yield nullptr;
    Audio::play(REVEAL_MING_END_GAME_VO);
}

// Shared first half of the unpicked reveals. It swaps the closed door for the chosen reveal object
// within one call, leaving the callers to fill in and grey what that object shows.
void ZorevUdorerChallengeDoor::openUnpicked(RevealTypeEnum revealType)
{
    revealed = true;
    setDoorIdle();
    sceneObject()->setActive(false);
    Audio::play(DOOR_OPEN_SOUND);
    Audio::play(REVEAL_OTHER_CLANG_SOUND);
    changeRevealType(revealType);
}

void ZorevUdorerChallengeDoor::revealUnpickedValue(int64_t amount)
{
    openUnpicked(RevealTypeEnum::VALUE);
    write(valueText, amount);
    EndReveal::greyOut(valueText);
}

void ZorevUdorerChallengeDoor::revealUnpickedDale(int64_t amount)
{
    openUnpicked(RevealTypeEnum::DALE);
    EndReveal::greyOut(daleSprite);
    write(daleText, amount);
    EndReveal::greyOut(daleText);
}

void ZorevUdorerChallengeDoor::revealUnpickedGameEnd()
{
    openUnpicked(RevealTypeEnum::END_GAME);
    EndReveal::greyOut(gameEndText);
    EndReveal::greyOut(gameEndSprite);
}

// Plays the prompt and then returns to idle, but only if the door is still closed: it may have
// been picked while the prompt ran, and the reveal clip must then be left alone.
Routine ZorevUdorerChallengeDoor::playPickMe()
{
    Audio::play(DOOR_PICK_ME_SOUND);
    play(PICK_ME_ANIMATION_NAME);
    while (isPlaying(PICK_ME_ANIMATION_NAME))
        co_yield nullptr;
    if (!revealed)
        setDoorIdle();
}

} // namespace casino
