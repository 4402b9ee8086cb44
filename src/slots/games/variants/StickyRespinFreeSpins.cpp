/*
 * Fits the shared sticky respin flow to free spins. Its hooks choose the intro voice by symbol,
 * show the number of respins awarded and mirror each respin message in the free spin title. The
 * title is restored when the respins end, while the free spin music comes back only with the next
 * prespin().
 */
#include "slots/games/variants/StickyRespinFreeSpins.h"

#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/engine/SlotEngine.h"

namespace casino {

REGISTER_COMPONENT(StickyRespinFreeSpins, FreeSpinGame);

void StickyRespinFreeSpins::describe(Description<StickyRespinFreeSpins>& type)
{
    // Registers the fields common to both respin games; the chain below adds those that free spins
    // expose as well, most of them inherited from the template.
    describeRespins(type);
    type.field("freespinText", &StickyRespinFreeSpins::freespinText)
        .field("featureText", &StickyRespinFreeSpins::featureText)
        .field("featureWrapperText", &StickyRespinFreeSpins::featureWrapperText)
        .field("isFeatureTextNumberOnly", &StickyRespinFreeSpins::isFeatureTextNumberOnly)
        .field("SMALL_RESPIN_SYMBOL_LOCK", &StickyRespinFreeSpins::SMALL_RESPIN_SYMBOL_LOCK)
        .field("RESPIN_BG_MUSIC", &StickyRespinFreeSpins::RESPIN_BG_MUSIC)
        .field("RESPIN_START_SOUND", &StickyRespinFreeSpins::RESPIN_START_SOUND)
        .field("RESPIN_INIT_VO_PREFIX", &StickyRespinFreeSpins::RESPIN_INIT_VO_PREFIX)
        .field("RESPIN_INIT_VO_POSTFIX", &StickyRespinFreeSpins::RESPIN_INIT_VO_POSTFIX)
        .field("respinVoSymbols", &StickyRespinFreeSpins::respinVoSymbols)
        .field("TIME_PLAY_SHEEN", &StickyRespinFreeSpins::TIME_PLAY_SHEEN)
        .field("OUTCOME_ANIMATION_DELAY", &StickyRespinFreeSpins::OUTCOME_ANIMATION_DELAY)
        .field("RESPIN_FEATURE_TEXT_DELAY", &StickyRespinFreeSpins::RESPIN_FEATURE_TEXT_DELAY);
}

Routine StickyRespinFreeSpins::prespin()
{
    // The base step is finished before the music is looked at. Respin music may still be playing
    // from the spin before, since onRespinsEnded() here leaves it alone; if the free spin music is
    // already on, it is not restarted.
    co_yield StartCoroutine(FreeSpinGame::prespin());
    const std::string music = Audio::soundMap(DEFAULT_BG_MUSIC);
    if (!Audio::isPlaying(music))
        Audio::switchMusicKeyImmediate(music);
}

ReelGame::Symbols StickyRespinFreeSpins::symbolsOfFeatureReel(int reelIndex)
{
    // The index counts from 0, as in featureReels.
    return engine->getReelArray()[reelIndex]->visibleSymbols;
}

void StickyRespinFreeSpins::playIntroVoice(float delay)
{
    playChosenIntroVoice(delay);
}

void StickyRespinFreeSpins::showFeatureText(const Ref<Label>& label)
{
    showRespinsAwarded(label);
}

void StickyRespinFreeSpins::playStartSound()
{
    Audio::playSoundMapOrSoundKey(RESPIN_START_SOUND);
}

void StickyRespinFreeSpins::showRespinMessage(const std::string& message)
{
    // The shared version still writes to the panel; the title is an optional second place for the
    // same words.
    StickyRespinGame::showRespinMessage(message);
    if (freespinText)
        freespinText->setText(message);
}

void StickyRespinFreeSpins::onRespinsEnded()
{
    // Undoes what showRespinMessage() wrote, or the title would keep the last respin's message
    // into the next free spin.
    if (freespinText)
        freespinText->setText(Localize::text("free_spins"));
}

} // namespace casino
