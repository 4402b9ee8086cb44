#pragma once

#include "slots/modules/banners/DeprecatedWildBannerMultiReelReplacementModule.h"

namespace casino {

/// The emerald city's wild banners, whose pre-place chime rings as the effect appears rather than after it.
class Oz05WildBannerReplacementModule : public DeprecatedWildBannerMultiReelReplacementModule {
public:
    static void describe(Description<Oz05WildBannerReplacementModule>& type) {}

protected:
    Routine playWildBannerAt(int reelID, Shared<SceneObjectCacher> bannerTemplate) override;
};

} // namespace casino
