/*
 * Builds a still preview of a reel game from text rows, and redraws its pay boxes when the reel
 * roots move. updatePreview drives it all: it notes the kind of game, compares the roots with the
 * last stored layout, destroys the old sample symbols and creates new ones. The symbols list
 * records what was created, so that the next call can remove it. The stored layout is kept apart
 * from that and changes only when pay boxes are redrawn or on the first call.
 */
#include "slots/engine/setup/ReelSetup.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/display/outlines/EditorPayBoxScript.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/layered/IndependentReelBaseGame.h"
#include "slots/games/layered/IndependentReelFreeSpinGame.h"
#include "slots/games/layered/LayeredSlotFreeSpinGame.h"

namespace casino {

namespace {

// Base and free spin games hold their layers in separate types, so both are tried. Any other game
// gives an empty list, which callers can loop over without a check.
List<Shared<ReelLayer>> layersOf(const Ref<ReelGame>& game)
{
    if (const auto baseGame = game.as<LayeredSlotBaseGame>())
        return baseGame->reelLayers;
    const auto freeSpins = game.as<LayeredSlotFreeSpinGame>();
    return freeSpins ? freeSpins->reelLayers : List<Shared<ReelLayer>>();
}

} // namespace

REGISTER_COMPONENT(ReelSetup, RuxoCoroutineBehaviour);

void ReelSetup::PayBoxInformation::describe(Description<PayBoxInformation>& type)
{
    type.field("payBoxScript", &PayBoxInformation::payBoxScript)
        .field("showPayboxes", &PayBoxInformation::showPayboxes)
        .field("reelSizes", &PayBoxInformation::reelSizes);
}

void ReelSetup::LayerInformation::describe(Description<LayerInformation>& type)
{
    type.field("reelRows", &LayerInformation::reelRows)
        .field("independentReelVisibleSymbolSizes", &LayerInformation::independentReelVisibleSymbolSizes)
        .field("layer", &LayerInformation::layer)
        .field("payBoxInfo", &LayerInformation::payBoxInfo);
}

// Only the authored settings are described; the created symbols, the game kind flag and the stored
// layout are left out, as updatePreview works them out again.
void ReelSetup::describe(Description<ReelSetup>& type)
{
    type.field("createPreviewSymbols", &ReelSetup::createPreviewSymbols)
        .field("layerInformation", &ReelSetup::layerInformation);
}

void ReelSetup::onCreate()
{
    setEnabled(false);
}

Ref<ReelGame> ReelSetup::reelGame() const
{
    return component<ReelGame>();
}

void ReelSetup::updatePreview()
{
    if (!reelGame()) {
        logError("ReelSetup must be placed on an object that already has a ReelGame or subclass attached to it.");
        return;
    }
    // Must be set before any symbol is placed, because addPreviewSymbol reads it to choose the
    // row.
    isIndpendentReelGame = reelGame().is<IndependentReelBaseGame>() || reelGame().is<IndependentReelFreeSpinGame>();
    redrawMovedPayBoxes();

    // The list is emptied as it is handed to the loop, so no destroyed object stays in it. This
    // comes before the check below, so switching createPreviewSymbols off also clears the existing
    // preview.
    for (const Ref<SceneObject>& symbol : std::exchange(symbols, {}))
        destroyNow(symbol);
    if (!createPreviewSymbols)
        return;

    for (const LayerInformation& entry : layerInformation) {
        for (int row = 0; row < entry.reelRows.count(); ++row) {
            // The place of a name in its row is the reel index: "A K Q" puts A on reel 0 and Q on
            // reel 2.
            const List<std::string> names = split(entry.reelRows[row], ' ');
            for (int reel = 0; reel < names.count(); ++reel)
                addPreviewSymbol(entry, names[reel], reel, row);
        }
    }
}

// Takes a snapshot with one list per layer, or a single list for a game without layers. Null roots
// and layers are logged and left out, so the rest can still be compared.
ReelSetup::Layout ReelSetup::currentLayout() const
{
    Layout layout;
    const auto addLayer = [&](const List<Ref<SceneObject>>& roots, const std::string& where) {
        layout.emplace_back();
        for (const Ref<SceneObject>& root : roots) {
            if (root)
                layout.back().emplace_back(root, root->transform()->position());
            else
                logError(where + "reelRoots should not contain nulls, please fix this!");
        }
    };

    if (!reelGame()->isLayeredGame())
        addLayer(reelGame()->getReelRootsForEditor(), "ReelSetup.Update() - ");

    const List<Shared<ReelLayer>> layers = layersOf(reelGame());
    for (int i = 0; i < layers.count(); ++i) {
        if (layers[i])
            addLayer(layers[i]->reelRoots,
                "ReelSetup.addLayerReelRootsToPrevReelRootInfo() - layerIndex = " + toText(i) + "; ");
        else
            logError("ReelSetup.addLayerReelRootsToPrevReelRootInfo() - reelLayers should not contain nulls, please "
                     "fix this!");
    }
    return layout;
}

void ReelSetup::redrawMovedPayBoxes()
{
    const Layout layout = currentLayout();
    // The first call has nothing to compare with, so it only stores the layout and draws no boxes.
    // The result is fixed before the loop, so storing the new layout for one entry does not stop
    // later entries from being redrawn.
    const bool hasMoved = prevReelRootsByLayer && *prevReelRootsByLayer != layout;
    if (!prevReelRootsByLayer)
        prevReelRootsByLayer = layout;

    for (const LayerInformation& entry : layerInformation) {
        if (hasMoved && entry.payBoxInfo.showPayboxes && entry.payBoxInfo.payBoxScript) {
            entry.payBoxInfo.payBoxScript->component<EditorPayBoxScript>()->init(Color::red(), reelGame(), entry);
            // Stored only after a redraw, so a move made while the boxes are hidden is not
            // forgotten: if a root goes from 0 to 2 with showPayboxes off, the difference remains
            // and the boxes are drawn once it is on.
            prevReelRootsByLayer = layout;
        }
    }
}

void ReelSetup::addPreviewSymbol(const LayerInformation& entry, const std::string& name, int reel, int rowFromTop)
{
    const Ref<ReelGame> game = reelGame();
    const CellHeights& cellHeights = entry.independentReelVisibleSymbolSizes;
    // The text counts rows from the top, the game from the bottom: of three rows, the first
    // becomes row 2.
    const int row = entry.reelRows.count() - 1 - rowFromTop;
    const Ref<SceneObject> root = game->getReelRootsAtWhileApplicationNotRunning(reel, row, entry.layer, cellHeights);
    // Without a root no symbol is created at all, and a name that yields no symbol leaves its cell
    // empty.
    const Ref<SymbolAnimator> symbol = root ? game->getSymbolInstance(name, -1, false) : nullptr;
    if (!symbol)
        return;

    symbol->sceneObject()->setName(formatText("{0}. {1}", row, name));
    symbol->attachTo(root);
    symbol->setScaling(Vec3::one());

    const bool isInCell = isIndpendentReelGame && cellHeights.contains(reel);
    // A reel split into cells has a root for each cell, so the row must be counted within the
    // cell; otherwise the root serves the whole reel and the row is used as it is.
    const int rowOnRoot = isInCell ? getIndependentReelCenterPositionOffset(reel, row, cellHeights) : row;
    // The position is local to the root, so it is set after attaching. Row 2 with a spacing of 1.5
    // sits 3 above the root.
    symbol->transform()->setLocalPosition(
        {0, static_cast<float>(rowOnRoot) * game->getSymbolVerticalSpacingAt(reel, entry.layer), 0});
    // The depth takes the row from the top, unlike the position above.
    SlotReel::adjustDepthOfSymbolAnimatorAtSymbolIndex(symbol, game->findBaseSymbolInfo(name), rowFromTop, reel,
        game->isLayeringSymbolsByDepth, game->isLayeringSymbolsByReel);
    symbols.push_back(symbol->sceneObject());
}

int ReelSetup::getIndependentReelCenterPositionOffset(
    int reelIndex, int boxIndex, const CellHeights& independentReelVisibleSymbolSizes)
{
    const List<int> heights = independentReelVisibleSymbolSizes.valueOr(reelIndex);
    // Heights are listed from the top but the row counts from the bottom, so the walk starts at
    // the last cell and subtracts each one passed. With heights {2, 3}, row 4 is beyond the lower
    // cell of 3 and becomes row 1 of the upper one.
    for (int cell = heights.count() - 1; cell >= 0; --cell) {
        if (boxIndex < heights[cell])
            return boxIndex;
        boxIndex -= heights[cell];
    }
    // Reached when the row lies above all the cells, or when there are no heights to walk.
    return 0;
}

} // namespace casino
