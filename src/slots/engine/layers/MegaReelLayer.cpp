/*
 * Spins giant reels over blocks of the base layer's cells. The blocks of an outcome are read by
 * setReelInfo, which adds reels until each block has one, hides the covered cells and starts the
 * reels. Reel i goes with block i, and the lookups rely on that pairing to turn a column and row
 * into a reel. Blocks store cells counted from 0, while their include tests count from 1, so the
 * lookups add 1.
 */
#include "slots/engine/layers/MegaReelLayer.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <utility>

namespace casino {

MegaReelLayer::MegaReelLayer(const Shared<ReelLayer>& other)
{
    copySettingsOf(*other);
}

void MegaReelLayer::setReelInfo(const Shared<SlotOutcome>& outcome)
{
    // ReelLayer::setReelInfo is not called, so no stops are stored here; they are worked out from
    // the blocks instead.
    megaReelsInfo.clear();
    for (const auto& data : outcome->getMegaReels())
        megaReelsInfo.emplace_back(data);
    while (megaReels.count() < megaReelsInfo.count())
        addMegaReel();

    height = 1;
    for (int i = 0; i < megaReelsInfo.count(); ++i) {
        height = std::max(height, megaReelsInfo[i].height);
        toggleReels(true);
        spinMegaReel(megaReels[i], megaReelsInfo[i]);
    }
    // The mega reels hang under this parent, so a tallest block of 3 cells enlarges them three
    // times.
    parent->transform()->setLocalScale(Vec3::one() * static_cast<float>(height));
    // Until a module places the block, it spins where it lands rather than where the last one lay.
    if (!megaReelsInfo.empty())
        moveLayer(Vec3{});
}

void MegaReelLayer::addMegaReel()
{
    const auto root = SceneObject::create("Layered Mega Reel " + toText(megaReels.count()), parent->transform());
    megaReels.push_back(makeShared<SpinReel>(reelGame, root));
    root->addComponent<SwipeableReel>()->init(megaReels.back(), reelGame);
}

void MegaReelLayer::spinMegaReel(const Shared<SlotReel>& reel, const MegaReelsInfo& info)
{
    reel->isMegaReel = true;
    // The id -1 matches no column, as column ids count from 1.
    reel->setReelDataWithoutRefresh(makeShared<ReelData>(info.strip, 1), -1, info.layer);
    reel->refreshReelWithReelData(hasReplacementSymbolDataReady);

    const auto& manager = reelGame->mutationManager;
    const auto replacements =
        manager ? manager->standardMutations("symbol_replace_multi") : List<Shared<StandardMutation>>();
    // Reels are reused from spin to spin, so empty maps are passed when there is no such mutation;
    // of several, the last one counts.
    if (replacements.empty())
        reel->setReplacementSymbols({}, {});
    else
        reel->setReplacementSymbols(
            replacements.back()->normalReplacementSymbolMap, replacements.back()->megaReplacementSymbolMap);

    reel->startReelSpinFromSwipe(reelGame->engine->getReelArray().front()->spinDirection);
    reel->shouldPlayReelStopSound = false;
}

void MegaReelLayer::toggleReels(bool on)
{
    // Shown, they are drawn with the layer's own reels, which the reel window clips: on the overlay layer above the
    // frame, a big symbol that spins down through its block would hang over the frame and the title.
    for (const auto& reel : megaReels)
        CommonSceneObject::setLayerRecursively(reel->getReelSceneObject(), on ? parent->layer() : Layers::ID_HIDDEN);

    // A block shows one big symbol: the cells under it would peep out around its picture, so they are not drawn
    // while it shows. A symbol that a hidden cell takes on meanwhile takes the cell's layer, and so hides with it.
    for (const auto& [cell, layer] : std::exchange(coveredCells, {})) {
        // The list was emptied before this loop and the cells get their layers back before they
        // are hidden again, so a repeated call records their real layers and not the hidden one.
        if (cell)
            CommonSceneObject::setLayerRecursively(cell, layer);
    }
    if (!on)
        return;
    for (const MegaReelsInfo& info : megaReelsInfo) {
        for (int reel = info.reelNum; reel < info.reelNum + info.width; ++reel) {
            for (int row = info.reelPos; row < info.reelPos + info.height; ++row) {
                const Ref<SceneObject> cell = reelGame->engine->getReelRootsAt(reel, row, BASE_LAYER);
                if (!cell)
                    continue;
                coveredCells.emplace_back(cell, cell->layer());
                CommonSceneObject::setLayerRecursively(cell, Layers::ID_HIDDEN);
            }
        }
    }
}

// Raises the arguments by 1 for the block test. With reelNum 1 and width 2, column 2 becomes 3 and
// is inside, while column 3 becomes 4 and is not.
Shared<SlotReel> MegaReelLayer::getSlotReelAt(int reelID, int row)
{
    for (int i = 0; i < megaReelsInfo.count() && reelID >= 0; ++i) {
        if (megaReelsInfo[i].includesReel(reelID + 1, row + 1))
            return megaReels[i];
    }
    return nullptr;
}

bool MegaReelLayer::hasSlotReelAt(int reelID, int row)
{
    // Row -1 asks about the whole column, which getSlotReelAt does not cover: it would test row 0,
    // and the tests count from 1.
    if (row != -1)
        return static_cast<bool>(getSlotReelAt(reelID, row));
    return std::ranges::any_of(megaReelsInfo, [&](const auto& info) { return info.includesReelID(reelID + 1); });
}

int MegaReelLayer::getVisibleSymbolsCountAt(int reelID)
{
    return reelGame->engine->getVisibleSymbolsAt(reelID, BASE_LAYER).count();
}

List<Shared<SlotSymbol>> MegaReelLayer::getVisibleSymbolsAt(int reelID)
{
    // Each covered row gets the same big symbol: in a column of 4 rows with a block at reelPos 1
    // and height 2, rows 1 and 2 hold it and rows 0 and 3 stay empty.
    List<Shared<SlotSymbol>> column(getVisibleSymbolsCountAt(reelID));
    for (int row = 0; row < column.count(); ++row) {
        if (const Shared<SlotReel> reel = getSlotReelAt(reelID, row))
            column[row] = reel->visibleSymbols.front();
    }
    return column;
}

int MegaReelLayer::getStopIndexForReel(const Shared<SlotReel>&)
{
    return megaReelsInfo.empty() ? -1 : getStopIndexFromInfo(megaReelsInfo.front());
}

int MegaReelLayer::getStopIndexFromInfo(const MegaReelsInfo& info) const
{
    // One request goes in, for the block's top left cell, so the first result is its stop.
    return reelGame->engine->getReelStopsFromStopInfo({{info.reelNum, info.reelPos, BASE_LAYER}}).front();
}

void MegaReelLayer::moveLayer(Vec3 offset)
{
    const auto cellPosition = [&](int reel, int row) {
        return reelGame->engine->getReelRootsAt(reel, row, BASE_LAYER)->transform()->position();
    };

    Vec3 center;
    for (const MegaReelsInfo& info : megaReelsInfo) {
        const Vec3 topLeft = cellPosition(info.reelNum, info.reelPos);
        // The far corner is start plus size minus 1: reelNum 1 and width 2 end at column 2. The
        // midpoint of both corners is the centre, and its z is dropped so that depth comes from
        // the offset alone.
        const Vec3 bottomRight = cellPosition(info.reelNum + info.width - 1, info.reelPos + info.height - 1);
        center = ((topLeft + bottomRight) / 2).withZ(0);
    }
    parent->transform()->setPosition(center + offset);
}

void MegaReelLayer::update()
{
    ReelLayer::update();
    for (const auto& reel : Reels(megaReels))
        reel->frameUpdate();
}

} // namespace casino
