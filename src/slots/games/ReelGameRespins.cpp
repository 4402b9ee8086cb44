#include "slots/games/ReelGame.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

constexpr const char* STICKY_SHADER = "Unlit/GUI Texture (+100)";
constexpr int STICKY_RENDER_QUEUE_STEP = 100;
/// Art drawn with widgets has no render queue to raise, so the overlay is brought nearer than any spinning symbol.
constexpr float STICKY_OVERLAY_LIFT = 1;

struct StickyCell {
    int reel;
    int row;
    std::string name;
};

/// Those of the map's cells that are on the reels: from the left, and on each reel from the bottom up.
List<StickyCell> cellsInOrder(const StickySymbolMap& map, const SlotEngine::Reels& reels)
{
    List<StickyCell> cells;
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto* rows = map.find(reel);
        for (int row = 0; rows && row < reels[reel]->visibleSymbols.count(); ++row) {
            if (const std::string* name = rows->find(row))
                cells.push_back({reel, row, *name});
        }
    }
    return cells;
}

} // namespace

void ReelGame::startNextReevaluationSpin()
{
    hadRevalsLastSpin = true;
    if (!_oldReelStoppedCallback) {
        _oldReelStoppedCallback = engine->getReelsStoppedCallback();
        _replacementsBeforeRespins.clear();
        for (const Shared<SlotReel>& reel : engine->getReelArray())
            _replacementsBeforeRespins.push_back({reel->normalReplacements(), reel->megaReplacements()});
    }
    setStickyOverlaysVisible(true);
    engine->setReelsStoppedCallback({this, &ReelGame::reevaluationReelStoppedCallback});

    const Shared<SlotOutcome> respin = _reevaluationSpins[_reevaluationSpins.count() - _reevaluationSpinsRemaining];
    _currentReevaluationSpin = respin;
    const std::string reelSetKey = respin->getReelSet();
    if (!reelSetKey.empty() && reelSetKey != currentReelSetName)
        setReelSet(reelSetKey);
    engine->setReplacementSymbols(respin->getNormalReplacementSymbols(), respin->getMegaReplacementSymbols());
    StartCoroutine(handleReevaluationStickySCSymbols(respin));
    engine->spinReevaluatedReels(respin);

    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReevaluationSpinStart))
        StartCoroutine(module->executeOnReevaluationSpinStart());
    // Before the count goes down, so that the last respin still sees itself among those remaining.
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReevaluationSpinStartSync))
        StartCoroutine(module->executeOnReevaluationSpinStartSync());

    clearOutcome();
    --_reevaluationSpinsRemaining;
    StartCoroutine(autoStopReevaluatioinSpin());
}

Routine ReelGame::autoStopReevaluatioinSpin()
{
    if (outcome->getTumbleOutcomes().empty()) {
        co_yield RuxoWaitForSeconds(UNSKIPPABLE_REEVALUTION_SPIN_TIME);
        float elapsed = 0;
        while (elapsed < REEVALUATION_SPIN_STOP_TIME && !engine->isSlamStopPressed) {
            elapsed += Time::delta();
            co_yield nextFrame;
        }
    }
    engine->stopReels();
}

Routine ReelGame::handleReevaluationReelStop()
{
    // As after a spin, what the hooks have begun to change on the reels settles before the wins are read.
    co_yield StartCoroutine(waitForEngineAnimations());
    co_yield StartCoroutine(waitForModulesAtReevaluationReelsStoppedCallback());
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReevaluationSpinEnd))
        module->executeOnReevaluationSpinEnd();
    co_yield StartCoroutine(doReelsStopped());
}

Routine ReelGame::waitForModulesAtReevaluationReelsStoppedCallback()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReevaluationReelsStoppedCallback))
        co_yield StartCoroutine(module->executeOnReevaluationReelsStoppedCallback());
}

void ReelGame::clearReevaluationSpins()
{
    _currentReevaluationSpin = nullptr;
    clearReevalStickySymbolInfo();
    _reevaluationSpinsRemaining = 0;
}

void ReelGame::resetReevaluationState()
{
    clearReevaluationSpins();
    if (!std::exchange(hadRevalsLastSpin, false))
        return;
    engine->setReelsStoppedCallback(std::exchange(_oldReelStoppedCallback, nullptr));
    // What the respins swapped on the strips lasts only for them: the next trigger must land as itself.
    const auto reels = engine->getReelArray();
    for (int i = 0; i < reels.count() && i < _replacementsBeforeRespins.count(); ++i)
        reels[i]->setReplacementSymbolMap(_replacementsBeforeRespins[i].first, _replacementsBeforeRespins[i].second);
    _replacementsBeforeRespins.clear();
}

Routine ReelGame::handleReevaluationStickySymbols(Shared<SlotOutcome> spin)
{
    if (spin)
        co_yield StartCoroutine(handleStickySymbols(spin->getStickySymbols()));
}

Routine ReelGame::handleReevaluationStickySCSymbols(Shared<SlotOutcome> spin)
{
    if (spin)
        co_yield StartCoroutine(handleStickySymbols(spin->getStickySCSymbols()));
}

Routine ReelGame::handleStickySymbols(StickySymbolMap stickySymbols)
{
    restoreStickySymbols();

    const SlotEngine::Reels reels = engine->getReelArray();
    for (const StickyCell& cell : cellsInOrder(stickySymbols, reels)) {
        const Shared<SlotSymbol> symbol = reels[cell.reel]->visibleSymbolsBottomUp()[cell.row];
        const std::string name = cell.name.empty() ? symbol->serverName() : cell.name;
        prevHandledReevalStickySymbols[cell.reel][cell.row] = name;
        co_yield StartCoroutine(changeSymbolToSticky(symbol, name, cell.row));
    }
}

/// A respin has turned the reels on under the overlays.
void ReelGame::restoreStickySymbols()
{
    const SlotEngine::Reels reels = engine->getReelArray();
    for (const StickyCell& cell : cellsInOrder(prevHandledReevalStickySymbols, reels)) {
        const Shared<SlotSymbol> symbol = reels[cell.reel]->visibleSymbolsBottomUp()[cell.row];
        if (symbol->name != cell.name)
            symbol->mutateTo(cell.name);
    }
}

Routine ReelGame::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    bool isDoneByModule = false;
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnChangeSymbolToSticky)) {
        isDoneByModule = true;
        co_yield StartCoroutine(module->executeOnChangeSymbolToSticky(symbol, stickySymbolName));
    }
    if (isDoneByModule)
        co_return;

    // A cell that stopped on its sticky symbol already shows it, and only gains the overlay.
    if (symbol->name != stickySymbolName)
        symbol->mutateTo(stickySymbolName);
    addStickyOverlay(symbol, stickySymbolName, row);
}

void ReelGame::addStickyOverlay(const Shared<SlotSymbol>& symbol, const std::string& name, int row)
{
    const Ref<SymbolAnimator> overlay = getSymbolInstance(name);
    if (!overlay) {
        logWarning("No symbols animator for " + name);
        return;
    }

    if (overlay->material) {
        overlay->material->setShader(SymbolAnimator::defaultShader(STICKY_SHADER));
        // Lent out again, it would spin by in front of the other overlays.
        overlay->skipSymbolCaching = true;
    } else {
        overlay->addRenderQueue(STICKY_RENDER_QUEUE_STEP);
    }

    // It hangs on the reel's root, which stands still while the symbols spin.
    overlay->attachTo(symbol->reel->getReelSceneObject());
    overlay->setScaling(Vec3::one());
    overlay->setPositioning({0, static_cast<float>(row) * symbolVerticalSpacing, -STICKY_OVERLAY_LIFT});
    overlay->sceneObject()->setName("sticky_" + name);
    addStickySymbolAnimator(overlay);
}

void ReelGame::addStickySymbolAnimator(const Ref<SymbolAnimator>& animator)
{
    reevalStickySymbolAnimators.push_back(animator);
}

void ReelGame::setStickyOverlaysVisible(bool isVisible)
{
    for (const Ref<SymbolAnimator>& overlay : reevalStickySymbolAnimators) {
        if (overlay)
            overlay->sceneObject()->setActive(isVisible);
    }
}

void ReelGame::clearReevalStickySymbolInfo()
{
    setStickyOverlaysVisible(false);
    prevHandledReevalStickySymbols.clear();
    for (const Ref<SymbolAnimator>& overlay : std::exchange(reevalStickySymbolAnimators, {})) {
        if (!overlay)
            continue;
        preReleaseStickySymbolAnimator(overlay);
        releaseSymbolInstance(overlay);
    }
}

} // namespace casino
