#pragma once

#include "slots/modules/triggerwild/FeatureReelTWMutateModule.h"

namespace casino {

/// After a big win, the pay box jumps its feature's animation to its end, so the feature stays shown as it closes.
class Morwissa01FeatureReelTWMutateModule : public FeatureReelTWMutateModule {
public:
    static void describe(Description<Morwissa01FeatureReelTWMutateModule>& type) {}

    bool needsToExecuteOnBigWinEnd() override;
    void executeOnExecuteOnBigWinEnd() override;
};

} // namespace casino
