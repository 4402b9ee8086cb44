#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

/// Settings of a later symbol blur that some machine templates carry. No hook reads them.
class SymbolBlurV2Module : public SlotModule {
public:
    struct TexturePair {
        static void describe(Description<TexturePair>& type);

        Shared<Texture> original;
        Shared<Texture> blurred;
    };

    static void describe(Description<SymbolBlurV2Module>& type);

    float scaleIncrementY = 0;
    List<TexturePair> textureReplacements;
};

} // namespace casino
