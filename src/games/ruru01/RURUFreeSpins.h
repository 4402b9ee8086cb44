#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class VisualEffectComponent;

/// The diamond free spins: while the reels spin, a diamond flies to each reel that the spin's mutation names, and
/// where it lands the whole reel shows a wild.
class RURUFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<RURUFreeSpins>& type);

    void initFreespins() override;
    void startNextFreespin() override;
    void mutationCallback(int mutationIndex);
    Routine playWildRevealVfx(int vfxIndex);

    static constexpr int REEL_COUNT = 5;
    static constexpr float DIAMOND_FLIGHT_SECONDS = 3;
    static constexpr const char* DIAMOND_SOUND = "DiamondHorizontalRURU01";
    static constexpr const char* EXPANDING_WILD_SOUND = "ExpandingWildRuru01";

    List<Ref<SceneObject>> expandedWildSymbols;
    List<Ref<VisualEffectComponent>> wildRevealEffects;
    Ref<SceneObject> diamondTrailAnimationTemplate;
    Ref<SceneObject> diamondBurstTemplate;
    List<float> reelStops{-7, -3.5f, 0, 3.5f, 7};
    bool spinsComplete = false;
    List<Ref<SceneObject>> cachedDiamondTemplates;

private:
    /// Sends a diamond to each reel of the spin's first mutation; says whether any went.
    bool sendDiamonds();
    void destroyDiamonds();
};

} // namespace casino
