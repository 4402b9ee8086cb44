#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the moon bakery, each major announced in its own voice.
class Moon01SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Moon01SCSymbolModule>& type) {}

protected:
    void onCreate() override;
};

} // namespace casino
