/*
 * Shows the big symbols of a spin in two stages that share revealedLargeSymbols. Before the reels
 * stop, each big symbol gets an overlay chosen by its size and game, and a pooled symbol is hung
 * on its reel and added to that list. After the stop the mutations are read again from the
 * mutation manager, the matching reel cells are mutated, and only then are the pooled symbols
 * released. Both stages use the same test for whether there is anything to do.
 */
#include "games/dodura01/Dodura01BigStickySymbols.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

// A big symbol of exactly this many rows takes the 2x3 overlay, offset and length; every other
// size takes the 2x7 set.
constexpr int shortSymbolRows = 3;
constexpr int bigSymbolWidth = 2;
constexpr const char* flattenedPostfix = "_Flattened";

} // namespace

REGISTER_COMPONENT(Dodura01BigStickySymbols, SlotModule);

void Dodura01BigStickySymbols::describe(Description<Dodura01BigStickySymbols>& type)
{
    using Module = Dodura01BigStickySymbols;
    type.field("leftOverlay2x7", &Module::leftOverlay2x7)
        .field("leftOverlay2x3", &Module::leftOverlay2x3)
        .field("rightOverlay2x7", &Module::rightOverlay2x7)
        .field("rightOverlay2x3", &Module::rightOverlay2x3)
        .field("OVERLAY_LENGTH_2X7", &Module::OVERLAY_LENGTH_2X7)
        .field("OVERLAY_LENGTH_2X3", &Module::OVERLAY_LENGTH_2X3)
        .field("SHOW_BIG_SYMBOL_DELAY", &Module::SHOW_BIG_SYMBOL_DELAY)
        .field("yOffset2x7", &Module::yOffset2x7)
        .field("yOffset2x3", &Module::yOffset2x3);
}

void Dodura01BigStickySymbols::onCreate()
{
    SlotModule::onCreate();
    // The postfix is added only to the names given to the reel cells after the stop; the symbol
    // shown over the spinning reels is fetched by its plain name.
    if (reelGame && reelGame->isGameUsingOptimizedFlattenedSymbols())
        FLATTENED_SYMBOL_POSTFIX = flattenedPostfix;
}

std::string Dodura01BigStickySymbols::partNameOf(const std::string& baseName, int size)
{
    return SlotSymbol::constructNameFromDimensions(baseName, bigSymbolWidth, size, 1, 1);
}

List<Shared<PaperFoldMutation>> Dodura01BigStickySymbols::qualifyingMutations() const
{
    List<Shared<PaperFoldMutation>> found;
    if (!reelGame->mutationManager)
        return found;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        if (const auto mutation = entry.as<PaperFoldMutation>(); mutation && !mutation->bigSymbols.empty())
            found.push_back(mutation);
    }
    return found;
}

bool Dodura01BigStickySymbols::needsToExecutePreReelsStopSpinning()
{
    return !qualifyingMutations().empty();
}

Routine Dodura01BigStickySymbols::executePreReelsStopSpinning()
{
    const List<Shared<PaperFoldMutation>> mutations = qualifyingMutations();
    for (int m = 0; m < mutations.count(); ++m) {
        const List<PaperFoldMutation::BigSymbol> bigSymbols = mutations[m]->bigSymbols;
        // Yielding on each overlay makes the big symbols appear in turn, so the time that this
        // hook takes grows with their number.
        for (int b = 0; b < bigSymbols.count(); ++b)
            co_yield StartCoroutine(showLargeSymbolOverlay(bigSymbols[b]));
    }
}

Routine Dodura01BigStickySymbols::showLargeSymbolOverlay(PaperFoldMutation::BigSymbol mutation)
{
    const float rowHeight = reelGame->getSymbolVerticalSpacingAt(mutation.reelID, mutation.gameLayer);
    // The symbol is placed by its top row, counted upward from 0: size 3 at rowID 2 gives 3 + 2 -
    // 1 = 4 row heights.
    const Vec3 symbolPosition{0, static_cast<float>(mutation.size + mutation.rowID - 1) * rowHeight, 0};

    const bool isShort = mutation.size == shortSymbolRows;
    const bool isFirstGame = isInFirstGame(mutation);
    const Ref<Animator> overlay =
        isShort ? (isFirstGame ? leftOverlay2x3 : rightOverlay2x3) : (isFirstGame ? leftOverlay2x7 : rightOverlay2x7);
    const float yOffset = isShort ? yOffset2x3 : yOffset2x7;
    const float length = isShort ? OVERLAY_LENGTH_2X3 : OVERLAY_LENGTH_2X7;

    if (const std::string& key = isFirstGame ? LEFT_OVERLAY_SOUND_KEY : RIGHT_OVERLAY_SOUND_KEY;
        Audio::canSoundBeMapped(key))
        Audio::play(Audio::soundMap(key));

    if (overlay) {
        const Vec3 own = overlay->transform()->localPosition();
        // Only the height follows the symbol. The overlay keeps its own x and z, so the choice of
        // the left or right one settles where it stands across the reels.
        overlay->transform()->setLocalPosition({own.x, symbolPosition.y + yOffset, own.z});
        overlay->sceneObject()->setActive(true);
    }
    co_yield RuxoWaitForSeconds(SHOW_BIG_SYMBOL_DELAY);
    // Started without yielding on it, so the overlay's own timing goes on: with a length of 2 and
    // a delay of 0.5, the symbol is started at 0.5 and the overlay is hidden after another 1.5
    // seconds.
    StartCoroutine(showLargeSymbol(mutation, symbolPosition));
    // A delay as long as the overlay or longer leaves nothing to wait.
    co_yield RuxoWaitForSeconds(length - SHOW_BIG_SYMBOL_DELAY);
    if (overlay)
        overlay->sceneObject()->setActive(false);
}

bool Dodura01BigStickySymbols::isInFirstGame(const PaperFoldMutation::BigSymbol& big)
{
    if (big.gameLayer == 0)
        return true;
    // A game's own layer is told by its number. A layer in front of the first game's middle reels names a layer of its
    // own, so only the place it covers, over those reels and nearer than they stand, tells that it is part of them.
    const Ref<SceneObject> own = reelGame->getReelSceneObject(big.reelID, big.rowID, big.gameLayer);
    return own && standsInFrontOfFirstGame(own->transform()->position());
}

bool Dodura01BigStickySymbols::standsInFrontOfFirstGame(Vec3 place)
{
    const int reels = reelGame->engine->getReelRootsLength(0);
    if (reels < 1)
        return false;
    const Ref<SceneObject> first = reelGame->getReelSceneObject(0, -1, 0);
    const Ref<SceneObject> last = reelGame->getReelSceneObject(reels - 1, -1, 0);
    if (!first || !last)
        return false;
    const Vec3 left = first->transform()->position();
    // Half a reel's pitch is allowed on either side: with reels at x 0 to 8 and a spacing of 2,
    // places from -1 to 9 count as over them. A smaller z is nearer.
    const float halfPitch = reelGame->spaceBetweenReels / 2;
    const bool isOverItsReels = place.x >= left.x - halfPitch && place.x <= last->transform()->position().x + halfPitch;
    return isOverItsReels && place.z < left.z;
}

Routine Dodura01BigStickySymbols::showLargeSymbol(PaperFoldMutation::BigSymbol mutation, Vec3 symbolPosition)
{
    const std::string name = partNameOf(mutation.symbolName, mutation.size);
    const Ref<SymbolAnimator> symbol = reelGame->getSymbolInstance(name, -1, false);
    const Ref<SceneObject> reelRoot = reelGame->getReelSceneObject(mutation.reelID, mutation.rowID, mutation.gameLayer);
    // Either lookup can fail alone. A symbol already taken must go back here, since it is not yet
    // in revealedLargeSymbols and releaseLargeSymbols() would miss it.
    if (!symbol || !reelRoot) {
        logError("Dodura01BigStickySymbols.showLargeSymbol() - no symbol " + name + " or no reel to show it on");
        if (symbol)
            reelGame->releaseSymbolInstance(symbol);
        co_return;
    }
    CommonSceneObject::setLayerRecursively(symbol->sceneObject(), Layers::ID_SLOT_REELS_OVERLAY);
    symbol->transform()->setParent(reelRoot->transform(), Keep::Local);
    symbol->transform()->setLocalScale(Vec3::one());
    symbol->setScaling(Vec3::one());
    symbol->setPositioning(symbolPosition);
    symbol->playAnimation(SymbolAnimationType::CUSTOM, true);
    revealedLargeSymbols.push_back(symbol);
}

bool Dodura01BigStickySymbols::needsToExecuteOnReelsStoppedCallback()
{
    return !qualifyingMutations().empty();
}

Routine Dodura01BigStickySymbols::executeOnReelsStoppedCallback()
{
    for (const auto& mutation : qualifyingMutations()) {
        for (const PaperFoldMutation::BigSymbol& big : mutation->bigSymbols) {
            // The postfix goes on the base name, before the part is named.
            const std::string newName = partNameOf(big.symbolName + FLATTENED_SYMBOL_POSTFIX, big.size);
            const auto visible = reelGame->engine->getVisibleSymbolsAt(big.reelID, big.gameLayer);
            // rowID counts from the bottom while the visible cells are listed from the top. With 7
            // cells, rowID 0 and size 3, top is 7 - 0 - 3 = 4, so the symbol covers cells 4 to 6.
            // An area taller than the room left gives a negative index, which is logged and
            // skipped.
            const int top = visible.count() - big.rowID - big.size;
            if (!visible.hasIndex(top)) {
                logError(formatText("Dodura01BigStickySymbols.executeOnReelsStoppedCallback() - no cell at reel {0}, "
                                    "row {1} of game {2}",
                    big.reelID, big.rowID, big.gameLayer));
                continue;
            }
            // The engine checks the debug names against the server's reels.
            visible[top]->debugName = newName;
            visible[top]->mutateTo(newName, {}, true, false, false);
        }
    }
    // Released after the loop over the cells, so the shown copies stay over the reels until the
    // big symbols have been put in place. The list is emptied with it, so that no instance is
    // released twice.
    releaseLargeSymbols();
    co_return;
}

void Dodura01BigStickySymbols::releaseLargeSymbols()
{
    for (const Ref<SymbolAnimator>& symbol : revealedLargeSymbols)
        reelGame->releaseSymbolInstance(symbol);
    revealedLargeSymbols.clear();
}

} // namespace casino
