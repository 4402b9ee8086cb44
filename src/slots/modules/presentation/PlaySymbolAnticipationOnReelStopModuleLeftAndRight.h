#pragma once

#include "slots/modules/presentation/PlaySymbolAnticipatonOnReelStopModule.h"

namespace casino {

/// Shows a landing symbol's left-hand or right-hand look while it anticipates, by the half of the machine it is on.
class PlaySymbolAnticipationOnReelStopModuleLeftAndRight : public PlaySymbolAnticipatonOnReelStopModule {
public:
    static void describe(Description<PlaySymbolAnticipationOnReelStopModuleLeftAndRight>& type);

    void onAnticipationAnimationDone(Shared<SlotSymbol> symbol) override;
    std::string getSymbolMutateName(const Shared<SlotReel>& reel, const std::string& serverName) override;

    std::string leftSymbolPostfix = "_Left";
    std::string rightSymbolPostfix = "_Right";
};

} // namespace casino
