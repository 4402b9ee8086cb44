#pragma once

#include "core/collections/SerializableDictionary.h"
#include "media/audio/AudioListController.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Once all reels rest, plays the anticipation of each symbol that the template names for its reel, with a list of
/// timed sounds for each, and may hold the next spin until they have played.
class PlaySymbolAnticipationAnimationOnReelsStoppedModule : public SlotModule {
public:
    static void describe(Description<PlaySymbolAnticipationAnimationOnReelsStoppedModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    void animateDoneDelegate(Shared<SlotSymbol> symbol);

    /// By reel id, from 1.
    SerializableDictionaryOfIntToStringList reelToSymbols;
    bool shouldBlockUntilAnimationsFinish = false;
    bool shouldMutateToOutcomeOnFinish = false;
    AudioListController::AudioInformationList symbolSounds;
    List<Shared<SlotSymbol>> animatableSymbols;
};

} // namespace casino
