#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// The animated form of the symbol blur, which some machine templates carry. It answers no hook.
class AnimatedSymbolBlurModule : public SlotModule {
public:
    List<Shared<SlotReel>> allReels;
};

} // namespace casino
