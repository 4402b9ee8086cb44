/*
 * Shows or hides the quest's icon and writes the number of the current node on it. On start it
 * sets visibility from the quest's state, then, if the quest's time range is still running, starts
 * a coroutine that hides the icon when the time is up. The counter is reached through the Overlay
 * singleton, not through this object.
 */
#include "features/quests/PathToRichesUI.h"

#include "core/data/CustomPlayerData.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/quests/PathToRiches.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PathToRichesUI, RuxoCoroutineBehaviour);

void PathToRichesUI::describe(Description<PathToRichesUI>& type)
{
    type.field("nodeCount", &PathToRichesUI::nodeCount);
}

void PathToRichesUI::onStart()
{
    RuxoCoroutineBehaviour::onStart();
    updateToasterIconVisibility();
    const Shared<PathToRiches> quest = PathToRiches::instance();
    if (quest && PathToRiches::timerRange && !PathToRiches::timerRange->isExpired())
        StartCoroutine(hidePTRIcon());
}

void PathToRichesUI::updateToasterIconVisibility()
{
    sceneObject()->setActive(ExperimentWrapper::PathToRichesQuest::isInExperiment() && PathToRiches::isActive()
        && !CustomPlayerData::getBool(CustomPlayerData::PATH_TO_RICHES_SEEN_FINAL_WHEEL));
}

void PathToRichesUI::updateNodeCount()
{
    const Held<Overlay> overlay = Overlay::instance();
    // The overlay, its top bar or the icon may be absent, and then there is no counter to write
    // on.
    if (!overlay || !overlay->topJXT || !overlay->topJXT->pathToRichesUI)
        return;
    // The index counts from zero, so one is added, and the node count caps it: with 20 nodes,
    // index 4 shows 5 and index 20 still shows 20.
    const int shown = std::min(PathToRiches::currentQuestNodeIndex + 1, PathToRiches::nodeInfos.count());
    overlay->topJXT->pathToRichesUI->nodeCount->setText(CommonText::formatNumber(shown));
}

Routine PathToRichesUI::hidePTRIcon()
{
    // The remaining time is read once, when the wait begins, so a later change of the timer does
    // not move the moment of hiding.
    co_yield RuxoWaitForSeconds(static_cast<float>(PathToRiches::timerRange->endTimer->timeRemaining()));
    sceneObject()->setActive(false);
}

} // namespace casino
