/*
 * Holds what expanding symbols share: the key of a size, the sounds and the fades. A symbol starts
 * disabled, and doShow() and doHide() drive the enabled state and the alpha, which each subclass
 * applies to its own picture.
 */
#include "slots/engine/expanding/ExpandingReelSymbolBase.h"

#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {
constexpr int FULL_WIDTH = 5;
}

REGISTER_COMPONENT(ExpandingReelSymbolBase, RuxoCoroutineBehaviour);

void ExpandingReelSymbolBase::describe(Description<ExpandingReelSymbolBase>& type)
{
    type.field("fadeTime", &ExpandingReelSymbolBase::fadeTime).field("majorName", &ExpandingReelSymbolBase::majorName);
}

void ExpandingReelSymbolBase::onCreate()
{
    init();
}

void ExpandingReelSymbolBase::init()
{
    setEnabled(false);
}

ExpandingReelSymbolBase::SupportedSize ExpandingReelSymbolBase::sizeOf(int cellsWide, int cellsHigh)
{
    // The key is the text by which subclasses index their sizes: 2 wide and 3 high gives "2x3",
    // which differs from "3x2".
    return {cellsWide, cellsHigh, formatText("{0}x{1}", cellsWide, cellsHigh)};
}

void ExpandingReelSymbolBase::reportUnknownSize(int cellsWide, int cellsHigh)
{
    logException(Fault(formatText("Data for a cell size of [{0}, {1}] not found!", cellsWide, cellsHigh)));
}

void ExpandingReelSymbolBase::playExpandingSymbolSound(int cellsWide, bool isFreespins) const
{
    // The full width has one sound for all symbols, so the free spin variant and majorName are
    // skipped.
    if (cellsWide == FULL_WIDTH) {
        Audio::play("WinFlourish4OfAKind");
        return;
    }

    const bool hasFreeSpinSound = isFreespins && Audio::canSoundBeMapped("major_symbol_expand_freespin_anim");
    Audio::play(Audio::soundMap(hasFreeSpinSound ? "major_symbol_expand_freespin_anim" : "major_symbol_expand_anim"));
    if (!majorName.empty())
        Audio::play(Audio::soundMap("major_symbol_expand_" + majorName));
}

Routine ExpandingReelSymbolBase::doShow()
{
    setSymbolAlpha(0);
    for (float remaining = fadeTime; remaining > 0; remaining -= Time::delta()) {
        // With a fadeTime of 0.5 s and 0.3 s remaining the alpha is 0.4. It is set before
        // enabling, so the picture does not flash up opaque.
        setSymbolAlpha(1 - remaining / fadeTime);
        setEnabled(true);
        co_yield nextFrame;
    }
    setSymbolAlpha(1);
}

Routine ExpandingReelSymbolBase::doHide()
{
    for (float remaining = fadeTime; remaining > 0; remaining -= Time::delta()) {
        setSymbolAlpha(remaining / fadeTime);
        co_yield nextFrame;
    }
    setSymbolAlpha(0);
    // Disabled only after the fade, since the picture has to stay on show until then.
    setEnabled(false);
}

} // namespace casino
