/*
 * Plays a reel's wild banner through playBannerSteps, passing true as its last argument and giving
 * up its own handle on the banner template.
 */
#include "games/oz05/Oz05WildBannerReplacementModule.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Oz05WildBannerReplacementModule, DeprecatedWildBannerMultiReelReplacementModule);

Routine Oz05WildBannerReplacementModule::playWildBannerAt(int reelID, Shared<SceneObjectCacher> bannerTemplate)
{
    return playBannerSteps(reelID, std::move(bannerTemplate), true);
}

} // namespace casino
