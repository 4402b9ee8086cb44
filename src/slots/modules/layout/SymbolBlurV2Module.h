#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Sprite;
class Texture;
} // namespace platform

namespace casino {

/// Blurs the symbols of spinning reels by their textures: while a reel spins at full speed, every picture of its
/// symbols that is the `original` of a pair shows the pair's `blurred` texture, drawn `scaleIncrementY` taller along
/// the reel, and the sharp one again as the reel lands.
class SymbolBlurV2Module : public SlotModule {
public:
    struct TexturePair {
        static void describe(Description<TexturePair>& type);

        Shared<Texture> original;
        Shared<Texture> blurred;
    };

    static void describe(Description<SymbolBlurV2Module>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override { return true; }
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return true; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    float scaleIncrementY = 0;
    List<TexturePair> textureReplacements;

private:
    void showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred);
    void stretch(const Ref<Sprite>& sprite);
    void unstretch(const Ref<Sprite>& sprite);

    /// The sharp scale of each picture drawn stretched, to go back to exactly.
    List<std::pair<Ref<Sprite>, Vec3>> stretched;
};

} // namespace casino
