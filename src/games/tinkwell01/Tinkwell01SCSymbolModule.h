#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the wishing well, whose pay table comes and goes in silence.
class Tinkwell01SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Tinkwell01SCSymbolModule>& type) {}

protected:
    void onCreate() override;
};

} // namespace casino
