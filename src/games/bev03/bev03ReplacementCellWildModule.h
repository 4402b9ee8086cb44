#pragma once

#include "slots/modules/cells/ReplacementCellWildModule.h"

namespace casino {

/// The soda fountain's cell wilds: a shroud dims the reels for the presentation, and a bubble rocket rises to each cell
/// before its wild appears.
class bev03ReplacementCellWildModule : public ReplacementCellWildModule {
public:
    static void describe(Description<bev03ReplacementCellWildModule>& type);

    Routine executePreReelsStopSpinning() override;

    std::string rocketFireSoundKey = "basegame_vertical_wild_init";
    std::string rocketBgMusicSoundKey = "basegame_vertical_wild_bg";
    std::string wildRevealRocketSoundKey = "basegame_vertical_wild_reveal";
    std::string wild2RevealRocketSoundKey = "basegame_vertical_wild2x_reveal";
    Ref<SceneObject> rocketTemplate;
    Ref<SceneObject> shroudTemplate;
    int maxRockets = 6;
    float delayBeforeRocketTween = 1;
    float rocketTweenTime = 1;
    float rocketStartY = -10;
    float rocketStartZ = -25;
    List<Ref<SceneObject>> rocketInstances;
    int activeRockets = 0;

protected:
    void onCreate() override;
    void PlayIntroSounds() override;
    Routine mutateOneSymbol(Shared<SlotSymbol> targetSymbol, Ref<SceneObject> effectTemplate, std::string symbolName,
        int reelIndex, int symbolIndex) override;

private:
    List<Ref<SceneObject>> rocketsInFlight;
};

} // namespace casino
