#pragma once

#include "platform/base/OrderedMap.h"
#include "slots/games/SlotModule.h"

#include <set>

namespace casino {

/// Once all reels rest, plays the anticipation of each symbol named for its reel, each with its own sound, which a
/// spin plays only once however many symbols share it unless the template says otherwise.
class PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule : public SlotModule {
public:
    static void describe(Description<PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule>& type);

    struct SymbolAnticipationData {
        static void describe(Description<SymbolAnticipationData>& type);

        /// From 1.
        List<int> reelsIdsAffected;
        std::string symbolName;
        std::string anticipationSound;
    };

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    void animateDoneDelegate(Shared<SlotSymbol> symbol);

    List<SymbolAnticipationData> symbolAnticipationData;
    bool shouldBlockUntilAnimationsFinish = false;
    bool shouldMutateToOutcomeOnFinish = false;
    bool playEachAnticipationSoundOnlyOncePerSpin = true;
    OrderedMap<int, List<SymbolAnticipationData>> symbolAnticipationDataMap;
    List<Shared<SlotSymbol>> animatableSymbols;
    List<SymbolAnticipationData> animatableSymbolAnticipationData;
    std::set<std::string> playedSymbolAnticipationSounds;

protected:
    void onCreate() override;
};

} // namespace casino
