/*
 * Picks a rollup melody from the size of the win relative to the bet multipliers, and reports how
 * long that melody lasts. The melody names are loaded once into a list of keys and a map of
 * lengths, either on creation or on the first request for a key.
 */
#include "slots/modules/sound/ZazurovavRollupSoundOverrideModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ZazurovavRollupSoundOverrideModule, SlotModule);

void ZazurovavRollupSoundOverrideModule::describe(Description<ZazurovavRollupSoundOverrideModule>& type)
{
    using Module = ZazurovavRollupSoundOverrideModule;
    type.field("scoreThresholds", &Module::scoreThresholds)
        .field("payoutSoundNames", &Module::payoutSoundNames)
        .field("useCustomPayoutSoundLengths", &Module::useCustomPayoutSoundLengths)
        .field("payoutThresholdMultiplier", &Module::payoutThresholdMultiplier);
}

void ZazurovavRollupSoundOverrideModule::onCreate()
{
    SlotModule::onCreate();
    // An earlier call to getSoundKeyForPayout may have filled the list already. fillSoundKeys
    // appends, so a second run would double the keys.
    if (payoutSoundKeys.empty())
        fillSoundKeys();
}

void ZazurovavRollupSoundOverrideModule::fillSoundKeys()
{
    for (const std::string& name : payoutSoundNames) {
        payoutSoundKeys.push_back(name);
        // A negative clip length is stored as 0, which keeps -1 free to mean an unknown key.
        soundKeysToLengths.set(name, std::max(Audio::getAudioClipLength(name), 0.0f));
    }
}

std::string ZazurovavRollupSoundOverrideModule::getSoundKeyForPayout(int64_t payout)
{
    if (payoutSoundKeys.empty())
        fillSoundKeys();
    // The first melody is the answer whenever the win cannot be measured; with no melodies at all
    // the key is empty.
    std::string key = payoutSoundKeys.empty() ? std::string() : payoutSoundKeys.front();
    const Ref<ReelGame> game = ReelGame::activeGame();
    const Shared<SlotOutcome> outcome = game ? game->getCurrentOutcome() : nullptr;
    if (!outcome)
        return key;

    // A multiplier of 0 leaves the win without a size on the ladder, so it takes the first melody.
    const int64_t divisor = outcome->getMultiplier() * game->multiplier();
    if (divisor == 0)
        return key;
    // Whole-number division drops the remainder: a payout of 399 with a divisor of 10 gives 39,
    // which is below the first threshold of 4 * 10.
    const int64_t ratio = payout / divisor;
    // The walk stops at the first threshold not reached, so scoreThresholds must ascend. A ratio
    // of 100 passes 40 and 90 and stops at 150. If there are fewer melodies than thresholds,
    // larger wins keep the last melody.
    for (int index = 0; index < scoreThresholds.count(); ++index) {
        if (ratio < payoutThresholdMultiplier * scoreThresholds[index])
            break;
        if (index < payoutSoundKeys.count())
            key = payoutSoundKeys[index];
    }
    return key;
}

float ZazurovavRollupSoundOverrideModule::getSoundLengthForKey(const std::string& soundKey) const
{
    const float* length = soundKeysToLengths.find(soundKey);
    return length ? *length : -1;
}

bool ZazurovavRollupSoundOverrideModule::needsToExecuteRollupTermSoundOverride()
{
    // Only free spins swap the end sound for the silent key; other games keep their usual one.
    return reelGame->isFreeSpinGame();
}

} // namespace casino
