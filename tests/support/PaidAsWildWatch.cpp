#include "tests/support/PaidAsWildWatch.h"

#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "slots/data/PayTable.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "tests/support/Layering.h"

namespace casino {

namespace {

/// A symbol is seen where hiding it changes this share of the screen that its picture spans at least.
constexpr float SEEN_SHARE = 0.25f;

} // namespace

bool PaidAsWildWatch::isDrawn(const Ref<SceneObject>& object)
{
    if (!object || !object->isActive() || panelAlpha(object) <= 0.02f)
        return false;
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>()) {
        if (widget->isEnabled() && widget->alpha() > 0.02f && !isSoftLight(*widget))
            return true;
    }
    for (const Ref<MeshRenderer>& mesh : object->componentsInChildren<MeshRenderer>()) {
        if (mesh->isEnabled())
            return true;
    }
    return false;
}

bool PaidAsWildWatch::isSeen(const Ref<SceneObject>& object)
{
    if (!isDrawn(object))
        return false;
    std::optional<Bounds> drawn;
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>()) {
        const Ref<Camera> camera = cameraDrawing(*widget->sceneObject());
        const std::optional<Bounds> shown = camera ? onScreen(*camera, worldRectOf(*widget)) : std::nullopt;
        if (!widget->isEnabled() || !shown)
            continue;
        if (!drawn)
            drawn = shown;
        drawn->include(shown->min());
        drawn->include(shown->max());
    }
    if (!drawn)
        return false;
    // A banner laid over the whole cell, as a wild reel's, leaves nothing of the symbol for the player to read.
    const float area = drawn->size.x * drawn->size.y;
    return static_cast<float>(pixelsShownBy({object})) > area * SEEN_SHARE;
}

bool PaidAsWildWatch::isDrawnWild(const SlotSymbol& symbol)
{
    if (SlotSymbol::isWildSymbolFromName(symbol.name))
        return true;
    const Ref<SymbolAnimator> animator = symbol.animator();
    if (!animator)
        return false;
    // A symbol may keep its name and be shown as the wild, as a tornado's pieces that land wild are.
    if (animator->info && SlotSymbol::isWildSymbolFromName(animator->info->name))
        return true;
    return animator->isWildShowing() && isDrawn(animator->sceneObject()->findDescendant("Wild Overlay"));
}

void PaidAsWildWatch::lookAtScreen()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!game || !game->sceneObject()->isActive() || !game->engine || !game->engine->isStopped() || !game->outcome)
        return;
    // The lines are told once the features of the spin are over: before that a cell may still wait for its turn to
    // change, as each of a stampede's rhinos turns one after another.
    const Ref<OutcomeDisplayController> controller = game->outcomeDisplayController;
    using State = OutcomeDisplayController::DisplayState;
    if (!controller
        || (controller->getCurrentState() != State::PaylineCascade
            && controller->getCurrentState() != State::LoopDisplay))
        return;
    // Independent reels hold a reel for each cell, which the lines' cells are not read from here; a tumble or plop game
    // tells each step's lines over the cells of that step, which are read here only as they stand at its end.
    if (const auto reelSet = game->engine->reelSetData(); !reelSet || reelSet->isIndependentReels)
        return;
    if (game->isTumbleGame || game->isPlopGame)
        return;
    const Shared<SlotOutcome>& outcome = game->outcome;
    // The cells that a tumble or a respin brought in after the wins were told are other than those the lines ran
    // through.
    if (!outcome->hasSubOutcomes() || !outcome->getTumbleOutcomes().empty()
        || !outcome->getArrayReevaluations().empty())
        return;
    const Shared<PayTable> payTable = controller->getPayTableForOutcome(outcome);
    const Ref<PaylineOutcomeDisplayModule> lines = controller->sceneObject()->component<PaylineOutcomeDisplayModule>();
    if (!payTable || !lines)
        return;
    for (const Shared<SlotOutcome>& win : outcome->getSubOutcomes()) {
        if (win->getOutcomeType() != SlotOutcome::OUTCOME_TYPE_LINE)
            continue;
        const PayTable::LineWin* lineWin = payTable->lineWins.find(win->getWinId());
        if (!lineWin)
            continue;
        const std::string paid = SlotSymbol::getBaseNameFromName(lineWin->symbol);
        for (const Shared<SlotSymbol>& symbol : lines->getSetOfWinningSymbols(win)) {
            if (!symbol || SlotSymbol::getBaseNameFromName(symbol->name) == paid || isDrawnWild(*symbol))
                continue;
            // What the game hides, or covers with a wild of its own, is not what the player reads there.
            const Ref<SymbolAnimator> animator = symbol->animator();
            if (!animator || !isSeen(animator->sceneObject()))
                continue;
            const int reel = symbol->reel ? symbol->reel->reelID : -1;
            note(formatText("reel {0} row {1}", reel, symbol->visibleSymbolIndex()),
                formatText("shows a plain {0} where {1} paid it as a wild among {2} {3}", symbol->name,
                    win->getPayLine(), lineWin->symbolMatchCount, paid));
        }
    }
}

} // namespace casino
