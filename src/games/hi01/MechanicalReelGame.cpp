/*
 * Ties sound and testers' keys to the course of a spin: prespin starts the hum,
 * reelsStoppedCallback ends it and hands over to afterReelsStopped, and playedWDAudio limits the
 * symbol callback to one symbol a spin.
 */
#include "games/hi01/MechanicalReelGame.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "media/audio/Audio.h"
#include "platform/input/KeyCode.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/forced/ForcedOutcome.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(MechanicalReelGame, SlotBaseGame);

void MechanicalReelGame::SymbolAnimatingCallback(const Ref<SymbolAnimator>& animator)
{
    // Only the first symbol to animate in a spin may play the wild's sound.
    if (!animator || playedWDAudio)
        return;
    // Set before the name is checked, so a first symbol that is not a wild uses up the spin's
    // chance.
    playedWDAudio = true;
    if (animator->info && (animator->info->name == "W2" || animator->info->name == "WD"))
        Audio::play(W2_ANIMATING_SOUND);
}

Routine MechanicalReelGame::prespin()
{
    co_yield StartCoroutine(SlotBaseGame::prespin());
    playedWDAudio = false;
    if (const std::string start = spinStartSound(); !start.empty())
        Audio::play(start);
    // The handle is kept because the hum is asked for without an end and has to be stopped by
    // reelsStoppedCallback.
    if (const std::string hum = spinningSound(); !hum.empty())
        backgroundHum = Audio::play(hum, 1, 0, 0, std::numeric_limits<float>::infinity());
}

void MechanicalReelGame::reelsStoppedCallback()
{
    if (backgroundHum)
        Audio::stopSound(backgroundHum, 0);
    afterReelsStopped();
}

void MechanicalReelGame::touchKey(KeyCode keyCode)
{
    if (!Data::debugMode)
        return;
    SlotBaseGame::touchKey(keyCode);
    const List<const ForcedOutcomeTable*> tables = forcedKeys();
    // Key 1 gives index 0 and key 3 index 2; keys below 1 or past the tables are turned away next.
    const int index = static_cast<int>(keyCode) - static_cast<int>(KeyCode::Alpha1);
    if (index < 0 || index >= tables.count())
        return;
    forceOutcome(*tables[index]);
    DevGUI::setIsActive(false);
}

void MechanicalReelGame::afterReelsStopped()
{
    SlotBaseGame::reelsStoppedCallback();
}

List<const ForcedOutcomeTable*> MechanicalReelGame::forcedKeys() const
{
    return {&anticipationTop, &anticipationMiddle, &anticipationBottom};
}

void MechanicalReelGame::addForced(ForcedOutcomeTable& table, const std::string& gameKey, int tier, List<int> stops)
{
    // An entry already stored under the key is replaced.
    table[gameKey] = makeShared<ForcedOutcome>(tier, std::move(stops));
}

} // namespace casino
