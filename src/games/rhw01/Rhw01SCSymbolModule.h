#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the red-hot wheels, each major announced in its own voice.
class Rhw01SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Rhw01SCSymbolModule>& type) {}

protected:
    void onCreate() override;
};

} // namespace casino
