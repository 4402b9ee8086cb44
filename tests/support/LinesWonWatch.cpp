/*
 * Compares the paylines visible on the active game's reels with the line wins held in that game's
 * current outcome. lookAtScreen() gathers the wins afresh on each look, as pairs of line and win
 * id, then passes over the drawn paylines that isShown() finds invisible and notes the others that
 * have no matching win. Without an active game, its display controller or its payline module, a
 * look ends with nothing noted.
 */
#include "tests/support/LinesWonWatch.h"

#include "platform/base/Format.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/PaylineScript.h"
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"
#include "slots/games/ReelGame.h"

#include <set>
#include <utility>

namespace casino {

namespace {

/// A stroke fainter than this is not read as a line.
constexpr float FAINTEST = 0.02f;

/// The line wins of the outcome and of the outcomes it holds, each by its line and its win.
void collectLineWins(const Shared<SlotOutcome>& outcome, std::set<std::pair<std::string, int>>& wins, int depth = 0)
{
    // Depth starts at 0, so outcomes up to eight levels below the spin's are read; the limit also
    // ends the recursion if outcomes hold one another in a loop.
    if (!outcome || depth > 8)
        return;
    if (outcome->getOutcomeType() == SlotOutcome::OUTCOME_TYPE_LINE)
        wins.insert({outcome->getPayLine(), outcome->getWinId()});
    // A tumble or a respin tells the wins of the reels it brought in, which the spin's outcome carries with it.
    for (const auto& inner : {outcome->getSubOutcomes(), outcome->getTumbleOutcomesAsSlotOutcomes(),
             outcome->getReevaluationsAsSlotOutcomes(), outcome->getReevaluationSpins(),
             outcome->getReevaluationSubOutcomesByLayer()}) {
        for (const Shared<SlotOutcome>& each : inner)
            collectLineWins(each, wins, depth + 1);
    }
}

} // namespace

bool LinesWonWatch::isShown(const PaylineScript& payline)
{
    const Ref<SceneObject> object = payline.sceneObject();
    if (!object || !object->isActive())
        return false;
    // Stroke and frames have their own meshes and alphas, so one may still be seen when the other
    // has faded: an alpha of 0.01 counts as hidden, 0.03 as shown.
    const bool isStrokeShown =
        payline.lineOnlyMeshFilter && payline.lineOnlyMeshFilter->isEnabled() && payline.lineOnlyAlpha() > FAINTEST;
    const bool isFrameShown = payline.meshFilter && payline.meshFilter->isEnabled() && payline.alpha() > FAINTEST;
    return isStrokeShown || isFrameShown;
}

void LinesWonWatch::lookAtScreen()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!game || !game->sceneObject()->isActive() || !game->outcomeDisplayController)
        return;
    const Ref<OutcomeDisplayController> controller = game->outcomeDisplayController;
    const Ref<PaylineOutcomeDisplayModule> lines = controller->sceneObject()->component<PaylineOutcomeDisplayModule>();
    if (!lines)
        return;
    std::set<std::pair<std::string, int>> won;
    collectLineWins(game->outcome, won);
    const bool isTellingWins = controller->getCurrentState() != OutcomeDisplayController::DisplayState::Off;
    for (const auto& [outcome, payline] : lines->drawnPaylinesByWin()) {
        if (!outcome || !payline || !isShown(*payline))
            continue;
        const std::string place = "line " + outcome->getPayLine();
        // While the display is Off, a visible line is noted even if the spin won it. Otherwise
        // line and win id must match together: a line won with win 12 but drawn with win 13 is
        // noted.
        if (!isTellingWins)
            note(place, "is drawn over the reels while the game tells no win");
        else if (!won.contains({outcome->getPayLine(), outcome->getWinId()}))
            note(place,
                formatText("is drawn with win {0}, which the spin on the reels did not win", outcome->getWinId()));
    }
}

} // namespace casino
