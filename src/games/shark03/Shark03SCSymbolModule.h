#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the deep, with thunder as each sticky locks.
class Shark03SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Shark03SCSymbolModule>& type) {}

protected:
    void onCreate() override;
};

} // namespace casino
