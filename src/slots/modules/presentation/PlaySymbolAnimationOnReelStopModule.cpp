/*
 * Reacts when the reel with the template's ID has stopped, by going through its visible symbols
 * and animating those whose server name matches exactly. Each match also schedules the symbol
 * sound and may switch the music. The routine ends a frame later and does not wait for animations
 * or sounds.
 */
#include "slots/modules/presentation/PlaySymbolAnimationOnReelStopModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnimationOnReelStopModule, SlotModule);

void PlaySymbolAnimationOnReelStopModule::describe(Description<PlaySymbolAnimationOnReelStopModule>& type)
{
    using Module = PlaySymbolAnimationOnReelStopModule;
    type.field("reelID", &Module::reelID)
        .field("symbolName", &Module::symbolName)
        .field("SYMBOL_SOUND", &Module::SYMBOL_SOUND)
        .field("SYMBOL_SOUND_DELAY", &Module::SYMBOL_SOUND_DELAY)
        .field("BG_MUSIC_CHANGE", &Module::BG_MUSIC_CHANGE)
        .field("playAnticipation", &Module::playAnticipation);
}

bool PlaySymbolAnimationOnReelStopModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    return stoppedReel->reelID == reelID;
}

Routine PlaySymbolAnimationOnReelStopModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // Works on a copy, so that changes to the reel's own list during the loop cannot upset the
    // iteration.
    const List<Shared<SlotSymbol>> symbols = stoppedReel->visibleSymbols;
    for (const Shared<SlotSymbol>& symbol : symbols) {
        if (symbol->serverName() != symbolName)
            continue;
        // This key is passed on as it stands, whereas SYMBOL_SOUND goes through the sound map.
        if (!BG_MUSIC_CHANGE.empty())
            Audio::switchMusicKeyImmediate(BG_MUSIC_CHANGE, MUSIC_FADEOUT);
        // The outcome animation starts whatever the symbol is doing. The anticipation animation
        // starts just on an idle symbol, so one already running is not interrupted.
        if (!playAnticipation)
            symbol->animateOutcome();
        else if (!symbol->isAnimatorDoingSomething())
            symbol->animateAnticipation();
        // Scheduled even when the anticipation was skipped for a busy symbol.
        Audio::playWithDelay(Audio::soundMap(SYMBOL_SOUND), SYMBOL_SOUND_DELAY);
    }
    co_yield nextFrame;
}

} // namespace casino
