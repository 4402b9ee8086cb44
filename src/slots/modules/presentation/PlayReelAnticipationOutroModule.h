#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lets the feature anticipation effect play its way out before the engine hides it.
class PlayReelAnticipationOutroModule : public SlotModule {
public:
    static void describe(Description<PlayReelAnticipationOutroModule>& type);

    bool needsToHideReelAnticipationEffectFromModule(const Shared<SpinReel>& stoppedReel) override { return true; }
    Routine hideReelAnticipationEffectFromModule(Shared<SpinReel> stoppedReel) override;

    std::string outroAnimName = "outro";
};

} // namespace casino
