#pragma once

#include "slots/modules/triggerwild/FeatureReelTWMutateModule.h"

namespace casino {

/// Each trigger wild's effect is a double sword slash: its sound plays twice, a moment apart.
class Pb01FeatureReelTWMutateModule : public FeatureReelTWMutateModule {
public:
    static void describe(Description<Pb01FeatureReelTWMutateModule>& type);

    void playTWAnimSound() override;

    float SECOND_SWORD_SLASH_SOUND_DELAY = 0.35f;
};

} // namespace casino
