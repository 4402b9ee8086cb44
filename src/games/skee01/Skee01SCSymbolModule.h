#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the arcade lanes: the lane frame steps aside while the reels are slid down, and the reveals sit in
/// front of the stickies.
class Skee01SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Skee01SCSymbolModule>& type);

protected:
    void onCreate() override;
    void startReelTweenDown() override;
    void endOfReelTweenUp() override;
    float stickyRevealDepth() const override { return scRevealTemplateZDepth; }

    float scRevealTemplateZDepth = 1.0f;
    Ref<SceneObject> frameAnimationObject;
};

} // namespace casino
