/*
 * Covers a block of identical symbols, starting at the leftmost reel, with one large symbol, in
 * one of two ways. getExpandingSymbolName measures the block and returns a sized name, from which
 * overlayExpandingSymbol builds a temporary symbol; doOverlay instead shows the overlay object
 * held in the corner symbol's info, sized by checkForOverlay. Both fade the covered symbols out
 * while the large one appears, and set isSkippingPreWinThisSpin only once they have run to the
 * end. The block is described by width and height alone, because it starts at reel 0. Two helpers
 * at the end change or light up symbols across the reels.
 */
#include "slots/games/ReelGame.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/base/Strings.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/expanding/ExpandingReelSymbolBase.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"

namespace casino {

namespace {

// A match on reel 0 alone is not a block; both searches turn it down.
constexpr int MIN_BLOCK_WIDTH = 2;
constexpr float TEMPLATE_OVERLAY_Z = -0.01f;

// The size is read back out of the name, so a sized name is all that has to be passed around.
Vector2int sizeOf(const std::string& name)
{
    const Vec2 size = SlotSymbol::getWidthAndHeightOfSymbolFromName(name);
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

// Any time above -1 counts as given, so 0 is used as it is. At -1 or below the overlay's own time
// applies, or 0 when there is no overlay.
float resolveFadeTime(const Ref<ExpandingReelSymbolBase>& overlay, float fadeTime)
{
    if (fadeTime > -1)
        return fadeTime;
    return overlay ? overlay->fadeTime : 0;
}

} // namespace

// Gives the first symbol if every visible symbol on the reel bears its name, and null for a mixed
// or empty reel.
Shared<SlotSymbol> ReelGame::getReelStackSymbol(int reelID)
{
    const Symbols symbols = engine->getVisibleSymbolsAt(reelID);
    for (const Shared<SlotSymbol>& symbol : symbols) {
        if (symbol->name != symbols[0]->name)
            return nullptr;
    }
    return symbols.empty() ? nullptr : symbols[0];
}

// Wild stacks join any block. Stacks of wild, A, wild, B give width 3 under the name of A: the
// wild on reel 0 hands over to A, the next wild is passed over, and B ends the block. If every
// stack is wild, the first wild's name stays. The result is empty when reel 0 is no stack or the
// block is too narrow.
std::string ReelGame::getExpandingSymbolName()
{
    Shared<SlotSymbol> current = getReelStackSymbol(0);
    if (!current)
        return {};

    const int reelCount = engine->getReelArray().count();
    int width = 1;
    for (; width < reelCount; ++width) {
        const Shared<SlotSymbol> stack = getReelStackSymbol(width);
        if (!stack)
            break;
        if (stack->name == current->name || stack->isWildSymbol())
            continue;
        if (!current->isWildSymbol())
            break;
        current = stack;
    }

    if (width < MIN_BLOCK_WIDTH)
        return {};
    return SlotSymbol::constructNameFromDimensions(current->name, width, engine->getVisibleSymbolsAt(0).count());
}

// The name is taken by value because the coroutine still reads it after its waits. An empty name
// is logged as an error, so test the result of getExpandingSymbolName first; a symbol that is not
// a major ends the routine silently.
Routine ReelGame::overlayExpandingSymbol(std::string name, float fadeInTime, float fadeOutTime)
{
    if (name.empty()) {
        logError("Trying to make a null overlay symbol");
        co_return;
    }
    if (!SlotSymbol::isMajorFromName(name))
        co_return;
    if (!findSymbolInfo(name)) {
        logWarning("Couldn't find a symbol to expand with for " + name);
        co_return;
    }

    const Vector2int size = sizeOf(name);
    const Shared<SlotSymbol> overlay = makeShared<SlotSymbol>(this);
    setUpExpandedSymbol(overlay, name);
    overlay->sceneObject()->setName("overlay_" + name);
    // Hidden before the first wait, so that it does not show at full strength ahead of its fade.
    overlay->fadeSymbolOutImmediate();
    // Returns at once, so the block fades out while the overlay fades in.
    fadeOutUnderSymbols(nullptr, size.x, size.y, fadeInTime);
    co_yield StartCoroutine(overlay->fadeInSymbolCoroutine(fadeInTime));

    prepareExpandedSymbolToAnimate(overlay);
    if (playSoundsOnExpandingSymbol) {
        playExpandingSymbolSounds(SlotSymbol::getShortServerNameFromName(name));
        outcomeDisplayController->isPlayingOutcomeAnimSoundsThisSpin = false;
    }
    overlay->animateOutcome();
    while (overlay->isAnimating())
        co_yield nextFrame;
    // Goes back to the plain name, since preparing the animation may have put another look on the
    // overlay.
    if (isGameUsingOptimizedFlattenedSymbols())
        setUpExpandedSymbol(overlay, name);

    if (persistingMajorSymbols) {
        // The block stays faded out here; the large symbol takes its place on the reels before the
        // overlay is cleaned up.
        persistExpandedSymbol(name, size.x);
    } else {
        fadeInUnderSymbols(nullptr, size.x, size.y, fadeOutTime);
        co_yield StartCoroutine(overlay->fadeOutSymbolCoroutine(fadeOutTime));
    }
    overlay->cleanUp();
    isSkippingPreWinThisSpin = true;
}

// Used for every change of look, because the foreground layer has to be set again after each
// setup. The overlay takes the index of reel 0's first visible symbol, which must exist.
void ReelGame::setUpExpandedSymbol(const Shared<SlotSymbol>& overlay, const std::string& name)
{
    const Shared<SlotReel> reel = engine->getReelArray()[0];
    overlay->setupSymbol(name, reel->visibleSymbols[0]->index, reel, {}, {}, false);
    CommonSceneObject::setLayerRecursively(overlay->sceneObject(), Layers::ID_SLOT_FOREGROUND);
}

/// Changes to the look that it animates in now, since a change during the animation would lose its layer.
void ReelGame::prepareExpandedSymbolToAnimate(const Shared<SlotSymbol>& overlay)
{
    const Vector2int size = sizeOf(overlay->name);
    const std::string outcomeStem = overlay->shortServerName() + SymbolName::OUTCOME_MARKER;
    const auto outcomeInfo = findSymbolInfo(SlotSymbol::constructNameFromDimensions(outcomeStem, size.x, size.y));
    // The outcome look is used only if one exists in exactly this size. Otherwise, and in tumble
    // games, a game with flattened symbols switches to the overlay's server name.
    if (outcomeInfo && !overlay->isOutcomeSymbol() && !isTumbleGame)
        setUpExpandedSymbol(overlay, outcomeInfo->name);
    else if (isGameUsingOptimizedFlattenedSymbols())
        setUpExpandedSymbol(overlay, overlay->serverName());
}

// Reel 0 carries the large symbol and the others are linked to it: width 3 links reels 1 and 2.
void ReelGame::persistExpandedSymbol(const std::string& name, int width)
{
    const SlotEngine::Reels reels = engine->getReelArray();
    reels[0]->visibleSymbols[0]->mutateTo(name);
    for (int reelID = 1; reelID < width; ++reelID)
        engine->linkReelsInLinkedReelsOverride(reels[0], reels[reelID]);
}

Routine ReelGame::doOverlay()
{
    const Shared<SlotSymbol> corner = engine->getVisibleSymbolsAt(0)[0];
    if (!corner || !corner->animator() || !corner->info()->expandingSymbolOverlay)
        co_return;

    const Ref<ExpandingReelSymbolBase> overlay = corner->info()->expandingSymbolOverlay;
    const Vector2int size = checkForOverlay(corner);
    if (size.x == 0 || size.y == 0)
        co_return;

    // This runs on the routine runner, so the machine may be gone after any wait.
    co_yield RuxoWaitForSeconds(symbolOverlayStartupTime);
    // Tested again after the wait, before the reel roots and symbols are touched.
    if (!overlay)
        co_return;
    // Measured only now, after the wait, so it uses the positions of this moment.
    const Vec2 center = getOverlayPosFromSize(size.x, size.y);
    overlay->transform()->setLocalPosition({center.x, center.y, TEMPLATE_OVERLAY_Z});
    overlay->setSize(this, size.x, size.y);
    fadeOutUnderSymbols(overlay, size.x, size.y);
    co_yield StartCoroutine(overlay->doShow());

    co_yield RuxoWaitForSeconds(symbolOverlayShowTime);
    if (!overlay)
        co_return;
    fadeInUnderSymbols(overlay, size.x, size.y);
    co_yield StartCoroutine(overlay->doHide());
    isSkippingPreWinThisSpin = true;
}

// Looser than getReelStackSymbol: a name need only contain the symbol's name or WD, and the two
// may be mixed on one reel. An empty size means no block, which doOverlay tests for.
Vector2int ReelGame::checkForOverlay(const Shared<SlotSymbol>& symbol, int)
{
    bool hasSeenSymbol = false;
    const auto isFull = [&](int reelID) {
        for (const Shared<SlotSymbol>& shown : engine->getVisibleSymbolsAt(reelID)) {
            if (containsText(shown->name, symbol->name))
                hasSeenSymbol = true;
            else if (!containsText(shown->name, "WD"))
                return false;
        }
        return true;
    };

    const int reelCount = engine->getReelArray().count();
    int width = 0;
    while (width < reelCount && isFull(width))
        ++width;

    if (width < MIN_BLOCK_WIDTH || !hasSeenSymbol)
        return {};
    return {width, engine->getVisibleSymbolsAt(0).count()};
}

// The midpoint between the outer cells. With reel roots at x -2, 0 and 2, width 3 gives 0 and
// width 2 gives -1. Width must be at least 1, and height no more than the symbols visible on reel
// 0.
Vec2 ReelGame::getOverlayPosFromSize(int width, int height)
{
    const float left = getReelRootsAt(0)->transform()->localPosition().x;
    const float right = getReelRootsAt(width - 1)->transform()->localPosition().x;
    const Symbols column = engine->getVisibleSymbolsBottomUpAt(0);
    const float bottom = column[0]->transform()->position().y;
    const float top = column[height - 1]->transform()->position().y;
    return {(left + right) / 2, (bottom + top) / 2};
}

// Columns shorter than the height are cut off at their end, and cells without an animator are left
// out.
List<Ref<SymbolAnimator>> ReelGame::animatorsInBlock(int width, int height)
{
    List<Ref<SymbolAnimator>> animators;
    for (int reelID = 0; reelID < width; ++reelID) {
        const Symbols column = engine->getVisibleSymbolsAt(reelID);
        for (int row = 0; row < height && row < column.count(); ++row) {
            if (const Ref<SymbolAnimator> animator = column[row]->animator())
                animators.push_back(animator);
        }
    }
    return animators;
}

// Each symbol fades in a coroutine of its own, so all fade together and the caller does not wait.
// The overlay may be null, as it serves only to supply a time.
void ReelGame::fadeOutUnderSymbols(const Ref<ExpandingReelSymbolBase>& overlay, int width, int height, float fadeTime)
{
    for (const Ref<SymbolAnimator>& animator : animatorsInBlock(width, height))
        StartCoroutine(animator->fadeSymbolOutOverTime(resolveFadeTime(overlay, fadeTime)));
}

// The block is gathered afresh, so the symbols faded in are those on the reels now, even if some
// changed since the fade-out.
void ReelGame::fadeInUnderSymbols(const Ref<ExpandingReelSymbolBase>& overlay, int width, int height, float fadeTime)
{
    for (const Ref<SymbolAnimator>& animator : animatorsInBlock(width, height))
        StartCoroutine(animator->fadeSymbolInOverTime(resolveFadeTime(overlay, fadeTime)));
}

// Matches on the base name and returns the last symbol changed, or null if there was none.
Shared<SlotSymbol> ReelGame::mutateAll(const std::string& from, const std::string& to)
{
    Shared<SlotSymbol> last;
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        // Loops over a copy, so that mutateTo cannot disturb the loop by changing the reel's list.
        for (const Shared<SlotSymbol>& symbol : Symbols(reel->visibleSymbols)) {
            if (SlotUtils::getBaseSymbolName(symbol->name) != from)
                continue;
            symbol->mutateTo(to);
            last = symbol;
        }
    }
    return last;
}

// An excludedReel of -1 leaves no reel out, as reel numbers start at 0.
void ReelGame::showWilds(const std::string& symbolName, int excludedReel)
{
    const SlotEngine::Reels reels = engine->getReelArray();
    for (int reelID = 0; reelID < reels.count(); ++reelID) {
        if (reelID == excludedReel)
            continue;
        for (const Shared<SlotSymbol>& symbol : reels[reelID]->visibleSymbols) {
            if (symbol->animator() && symbol->serverName() == symbolName)
                symbol->animator()->showWild();
        }
    }
}

} // namespace casino
