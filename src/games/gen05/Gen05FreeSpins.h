#pragma once

#include "slots/games/variants/OverlayWildFreeSpins.h"

namespace casino {

/// The winter free spins: the cells that the server turns wild are staged by falling chips, a vehicle that drives
/// along the bottom of the reels throwing snowballs or splashes, or a plain wild animation, whichever the scene sets.
class Gen05FreeSpins : public OverlayWildFreeSpins {
public:
    static void describe(Description<Gen05FreeSpins>& type);

    Routine doChipFlips();
    Routine doSingleChipFlip(Ref<SceneObject> reelRoot, int row, int key);
    Routine doDriveBy();
    Routine playAndDestroyDriveBy();
    Routine playAndDestroySplat(Ref<SceneObject> splat);
    Routine doTraditionalOverlay();
    Routine doNormalWildOverlay(int row, int key);
    void doSingleSplatWild(const Ref<SceneObject>& reelRoot, int row, int key);

    Ref<SceneObject> singleChipTemplate;
    Ref<SceneObject> bottomAnimationTemplateV2;
    Ref<SceneObject> bottomAnimationTemplateV3;
    Ref<SceneObject> secondaryAnimation;

    static constexpr float CHIP_FALL_TIME = 1.0f;
    static constexpr float DRIVE_BY_TIME = 1.5f;
    static constexpr float SNOWBALL_TIME = 1.3f;
    static constexpr float SPLASH_TIME = 0.7f;
    static constexpr float ROW_BUFFER_TIME = 0.2f;
    static constexpr float FIRST_WILD_DELAY = 1.0f;
    static constexpr float WILD_STAGGER = 0.5f;
    static constexpr float DRIVE_BY_LEAD_TIME = 0.7f;

    static constexpr const char* CHIP_FALL_SOUND = "WildScatterChipFall";
    static constexpr const char* SNOWMOBILE_SOUND = "WildWipeSnowmobile";
    static constexpr const char* JETSKI_SOUND = "WildWipeJetski";
    static constexpr const char* SNOWBALLS_SOUND = "Snowballs";
    static constexpr const char* SPLASH_SOUND = "WildScatterSplash";

protected:
    void beginStaging() override;

private:
    Ref<SceneObject> activeDriveBy() const;
};

} // namespace casino
