/*
 * Reshuffles the reels in two sweeps that cross them in the same order: the first narrows the
 * shown symbols to zero width, the second swaps in the new ones and widens them again. Both sweeps
 * share flipSeconds and dealStagger, and the second waits until the first has closed its last
 * reel.
 */
#include "games/saloon01/saloon01ReshuffleGame.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(saloon01ReshuffleGame, ReshuffleGame);

void saloon01ReshuffleGame::describe(Description<saloon01ReshuffleGame>& type)
{
    type.field("flipSeconds", &saloon01ReshuffleGame::flipSeconds)
        .field("dealStagger", &saloon01ReshuffleGame::dealStagger);
}

void saloon01ReshuffleGame::playPrereshuffleEffects()
{
    Audio::play("ReshuffleRumble");
}

Routine saloon01ReshuffleGame::startReshuffle(SymbolMatrix newSymbolMatrix)
{
    // The matrix lists each reel from the bottom; the engine lists it from the top.
    for (int reel = 0; reel < newSymbolMatrix.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        // The shorter count bounds the loop, so neither list is read past its end and surplus rows
        // stay as they are.
        const int rows = std::min(shown.count(), newSymbolMatrix[reel].count());
        for (int row = 0; row < rows; ++row) {
            // With three shown symbols, matrix row 0 lands on shown[2] and row 2 on shown[0].
            const Shared<SlotSymbol> symbol = shown[shown.count() - 1 - row];
            if (const Ref<SceneObject> face = symbol->scalingSymbolPart())
                Tween::scaleTo(face, {0.f, 1.f, 1.f}, {.time = flipSeconds, .ease = Ease::InQuad, .local = true});
        }
        Audio::play("ReshuffleCardFlip");
        co_yield RuxoWaitForSeconds(dealStagger);
    }
    // The last reel still needs this time to close; without it the swap would show while symbols
    // have width.
    co_yield RuxoWaitForSeconds(flipSeconds);

    for (int reel = 0; reel < newSymbolMatrix.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        const int rows = std::min(shown.count(), newSymbolMatrix[reel].count());
        for (int row = 0; row < rows; ++row) {
            const Shared<SlotSymbol> symbol = shown[shown.count() - 1 - row];
            const std::string& dealt = newSymbolMatrix[reel][row];
            if (symbol->name != dealt)
                symbol->mutateTo(dealt, {}, false);
            if (const Ref<SceneObject> face = symbol->scalingSymbolPart()) {
                // Fetched again after mutateTo and set to zero width, so the part opens from its
                // edge even if the swap brought a different one.
                face->transform()->setLocalScale({0.f, 1.f, 1.f});
                Tween::scaleTo(face, Vec3::one(), {.time = flipSeconds, .ease = Ease::OutBack, .local = true});
            }
        }
        Audio::play("ReshuffleCardDeal");
        co_yield RuxoWaitForSeconds(dealStagger);
    }
    co_yield RuxoWaitForSeconds(flipSeconds);
}

} // namespace casino
