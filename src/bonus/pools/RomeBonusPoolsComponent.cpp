/*
 * Plays a pick whose look comes from named animator states and whose sounds come from the sound
 * map. derivedInit starts the begging, which pickMeRun carries out on a random button until
 * didChoose is true. revealButtonObject claims an object, waits, and chooses state and sound from
 * three things: the content, the multiplier and whether the object was picked. State names and
 * waits are fields that a template can set, so timing here depends on them and not on constants.
 */
#include "bonus/pools/RomeBonusPoolsComponent.h"

#include "bonus/pools/BonusPoolItem.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RomeBonusPoolsComponent, BaseBonusPoolsComponent);

namespace {

constexpr float UNPICKED_VOLUME = 0.5f;

} // namespace

void RomeBonusPoolsComponent::ButtonElement::describe(Description<ButtonElement>& type)
{
    type.field("pickAnimator", &ButtonElement::pickAnimator).field("wildSymbols", &ButtonElement::wildSymbols);
}

void RomeBonusPoolsComponent::describe(Description<RomeBonusPoolsComponent>& type)
{
    type.field("buttons", &RomeBonusPoolsComponent::buttons)
        .field("idleState", &RomeBonusPoolsComponent::idleState)
        .field("basePickState", &RomeBonusPoolsComponent::basePickState)
        .field("wildPickedState", &RomeBonusPoolsComponent::wildPickedState)
        .field("wildNotPickedState", &RomeBonusPoolsComponent::wildNotPickedState)
        .field("multiplier3XPickedState", &RomeBonusPoolsComponent::multiplier3XPickedState)
        .field("multiplier3XNotPickedState", &RomeBonusPoolsComponent::multiplier3XNotPickedState)
        .field("multiplier5XPickedState", &RomeBonusPoolsComponent::multiplier5XPickedState)
        .field("multiplier5XNotPickedState", &RomeBonusPoolsComponent::multiplier5XNotPickedState)
        .field("pickAnimWaitTime", &RomeBonusPoolsComponent::pickAnimWaitTime)
        .field("postAnimWaitTime", &RomeBonusPoolsComponent::postAnimWaitTime)
        .field("preRevealWaitTime", &RomeBonusPoolsComponent::preRevealWaitTime)
        .field("postRevealWaitTime", &RomeBonusPoolsComponent::postRevealWaitTime);
}

void RomeBonusPoolsComponent::derivedInit()
{
    startPickMe(PICKME_MIN_RANGE, PICKME_MAX_RANGE);
}

void RomeBonusPoolsComponent::playBonusStartSounds()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_AUDIO_KEY));
    Audio::tryToPlaySoundMap(INTRO_AUDIO_KEY);
    Audio::tryToPlaySoundMap(INTRO_VOICEOVERS_AUDIO_KEY);
}

void RomeBonusPoolsComponent::doBeforeBonusIsOver()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(REELSPIN_BASE));
}

Routine RomeBonusPoolsComponent::pickMeRun()
{
    // The check for an empty list also guards the draw below, which needs at least one button to
    // choose from.
    if (didChoose() || buttons.empty())
        co_return;
    // Any listed button may beg: with three of them the draw gives 0, 1 or 2. One without an
    // animator ends the run early, with no sound or wait.
    const Ref<Animator> animator = buttons[Random::range(0, buttons.count())].pickAnimator;
    if (!animator)
        co_return;
    animator->play(basePickState);
    Audio::tryToPlaySoundMap(PICKME_AUDIO_KEY);
    co_yield RuxoWaitForSeconds(pickAnimWaitTime);
    // Asked again because a pick can fall within the wait; the idle state would then replace the
    // reveal on that animator.
    if (!didChoose())
        animator->play(idleState);
    co_yield RuxoWaitForSeconds(postAnimWaitTime);
}

Routine RomeBonusPoolsComponent::revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected)
{
    // Claimed before the wait, so a second call for the same index during preRevealWaitTime does
    // nothing.
    if (!takeObject(index, poolItem) || !buttons.hasIndex(index))
        co_return;
    const ButtonElement button = buttons[index];
    co_yield RuxoWaitForSeconds(preRevealWaitTime);

    const Content content = contentOf(poolItem);
    // The picked object sounds according to its content; the others share one sound at half
    // volume, whatever they hold.
    const auto playRevealSound = [selected](const char* picked) {
        if (selected)
            Audio::tryToPlaySoundMap(picked);
        else
            Audio::tryToPlaySoundMap(REVEAL_OTHERS_AUDIO_KEY, UNPICKED_VOLUME);
    };
    if (content == Content::Wild) {
        // Only the source is lowercased, and the objects' names are used as they stand: "M2"
        // becomes "m2" and shows an object named "m2". Every match is shown, not just the first,
        // and the rest are hidden, which also clears an earlier reveal.
        const std::string source = toLower(fromSymbol);
        for (const Ref<SceneObject>& symbol : button.wildSymbols)
            setShown(symbol, symbol && containsText(source, symbol->name()));
        if (button.pickAnimator)
            button.pickAnimator->play(selected ? wildPickedState : wildNotPickedState);
        playRevealSound(WILD_REVEAL_AUDIO_KEY);
    } else if (content == Content::Multiplier) {
        // 3 selects the 3X states and any other multiplier the 5X ones.
        const bool isThree = poolItem->multiplier == 3;
        if (button.pickAnimator)
            button.pickAnimator->play(selected ? (isThree ? multiplier3XPickedState : multiplier5XPickedState)
                                               : (isThree ? multiplier3XNotPickedState : multiplier5XNotPickedState));
        playRevealSound(MULTIPLIER_REVEAL_AUDIO_KEY);
    }
    // This wait also runs for an item with nothing to show, which gets neither animation nor
    // sound.
    co_yield RuxoWaitForSeconds(postRevealWaitTime);
}

} // namespace casino
