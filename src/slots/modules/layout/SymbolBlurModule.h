#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

/// Settings of a symbol blur that some machine templates carry. No hook reads them: the machine spins unblurred.
class SymbolBlurModule : public SlotModule {
public:
    struct TexturePair {
        static void describe(Description<TexturePair>& type);

        Shared<Texture> original;
        Shared<Texture> blurred;
        float totalAlpha = 1;
    };

    static void describe(Description<SymbolBlurModule>& type);

    int numberOfInstances = 4;
    float totalAlpha = 1;
    float offsetY = 0.25f;
    float offsetZ = 0.04f;
    float scaleIncrementY = 0.2f;
    List<TexturePair> textureReplacements;
    List<Shared<SlotReel>> allReels;
};

} // namespace casino
