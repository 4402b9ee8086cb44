/*
 * Adds bonus symbol sounds and two developer keys to the base game. onCreate fills the forced
 * outcome tables that touchKey hands to the number keys.
 */
#include "games/larkmoor01/Larkmoor01.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Larkmoor01, SlotBaseGame);

namespace {

constexpr int BONUS_SOUND_REEL = 4;

} // namespace

void Larkmoor01::describe(Description<Larkmoor01>&) {}

void Larkmoor01::onCreate()
{
    SlotBaseGame::onCreate();
    // Filled after the base's onCreate and before touchKey can pass their addresses on.
    tornadoForcedOutcomesWithPayline = forcedTable("larkmoor01", 746, {1, 2, 3, 2, 1});
    tornadoForcedOutcomesWithoutPayline = forcedTable("larkmoor01", 746, {1, 2, 4, 2, 1});
}

void Larkmoor01::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&tornadoForcedOutcomesWithPayline, &tornadoForcedOutcomesWithoutPayline});
}

Routine Larkmoor01::playBonusAcquiredEffects()
{
    // Every visible BN1 or BN2 on the reel sounds, so two BN1 play the sound twice. With no such
    // reel only the base effects run, and those wait until these sounds have started.
    if (const Shared<SlotReel> reel = ReelHelpers::reelAt(Ref<ReelGame>(this), BONUS_SOUND_REEL)) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol->name == "BN1")
                Audio::play(BN1_SOUND);
            else if (symbol->name == "BN2")
                Audio::play(BN2_SOUND);
        }
    }
    co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
}

} // namespace casino
