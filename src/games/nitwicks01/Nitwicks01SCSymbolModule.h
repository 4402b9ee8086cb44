#pragma once

#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"

namespace casino {

/// The SC respins of the goblin workshop, each major announced in its own voice.
class Nitwicks01SCSymbolModule : public AlignedReelsStickyRespinsModule {
public:
    static void describe(Description<Nitwicks01SCSymbolModule>& type) {}

protected:
    void onCreate() override;
};

} // namespace casino
