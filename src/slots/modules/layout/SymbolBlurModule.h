#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Sprite;
class Texture;
} // namespace platform

namespace casino {

/// Blurs the symbols of spinning reels with copies: while a reel spins at full speed, every picture of its symbols
/// that is the `original` of a pair is drawn as `numberOfInstances` faint copies of the pair's `blurred` texture,
/// strung along the reel `offsetY` apart and `offsetZ` behind one another, each `scaleIncrementY` taller than the last,
/// their alphas adding up to `totalAlpha` times the pair's. The sharp picture comes back as the reel lands.
class SymbolBlurModule : public SlotModule {
public:
    struct TexturePair {
        static void describe(Description<TexturePair>& type);

        Shared<Texture> original;
        Shared<Texture> blurred;
        float totalAlpha = 1;
    };

    static void describe(Description<SymbolBlurModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override { return true; }
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return true; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    int numberOfInstances = 4;
    float totalAlpha = 1;
    float offsetY = 0.25f;
    float offsetZ = 0.04f;
    float scaleIncrementY = 0.2f;
    List<TexturePair> textureReplacements;
    /// The reels that blur; every reel of the game when the template names none.
    List<Shared<SlotReel>> allReels;

    /// The name of a picture's copies, which a pooled symbol keeps for its next picture.
    static std::string copyName(const std::string& pictureName, int instance);

private:
    bool blurs(const Ref<SlotReel>& reel) const;
    void showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred);
    void showCopies(const Ref<Sprite>& sharp, const TexturePair& pair);
};

} // namespace casino
