/*
 * Drives one goal row: refresh() settles the mission, takes the goal at the row's index and fills
 * the labels, and a change in progress sets off the sparkles and, once the goal is met, the check.
 * After that hasCompleted keeps the finished look through later refreshes, until the machine
 * changes or a refresh with a completed mission finds this machine in the campaign's current
 * mission too. previousValue and the cached goals belong to one machine, so reset() clears them.
 * fadeOut() runs apart from all this and counts itself in the static fadeCount.
 */
#include "features/campaigns/DuvaVuVuAchievementScript.h"

#include "dialogs/scrollers/MasterFader.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/VOZCampaign.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(DuvaVuVuAchievementScript, RuxoCoroutineBehaviour);
REGISTER_RESET(DuvaVuVuAchievementScript);

// Static, so isFading() answers for the rows together: two rows fading make it 2, and both must
// finish before it reads false.
int DuvaVuVuAchievementScript::fadeCount = 0;

void DuvaVuVuAchievementScript::describe(Description<DuvaVuVuAchievementScript>& type)
{
    type.field("descriptionLabel", &DuvaVuVuAchievementScript::descriptionLabel)
        .field("activeLabel", &DuvaVuVuAchievementScript::activeLabel)
        .field("activeElements", &DuvaVuVuAchievementScript::activeElements)
        .field("achievedElements", &DuvaVuVuAchievementScript::achievedElements)
        .field("disabledElements", &DuvaVuVuAchievementScript::disabledElements)
        .field("checkmarkAnim", &DuvaVuVuAchievementScript::checkmarkAnim)
        .field("sparkleBlast", &DuvaVuVuAchievementScript::sparkleBlast)
        .field("fader", &DuvaVuVuAchievementScript::fader);
}

void DuvaVuVuAchievementScript::resetStaticClassData()
{
    fadeCount = 0;
}

void DuvaVuVuAchievementScript::reset()
{
    previousValue = 0;
    hasCompleted = false;
    // Empties the optional rather than the list inside it, because objectives() takes an empty
    // list as a valid answer and would not look again.
    cachedObjectives.reset();
}

Shared<Mission> DuvaVuVuAchievementScript::mission() const
{
    // The order decides the result: a mission handed to refresh() wins, so a celebrated one stays
    // on show after the campaign has moved on. The current mission comes next, and a search by
    // machine is the last resort.
    if (_mission)
        return _mission;
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    if (!campaign || !currentGame)
        return nullptr;
    if (const Shared<Mission> current = campaign->currentMission();
        current && current->containsGame(currentGame->keyName))
        return current;
    return campaign->findWithGame(currentGame->keyName);
}

const List<Shared<Objective>>& DuvaVuVuAchievementScript::objectives()
{
    if (!cachedObjectives) {
        cachedObjectives.emplace();
        if (const Shared<Mission> found = mission(); found && currentGame) {
            for (const Shared<Objective>& goal : found->objectives) {
                if (goal->game == currentGame->keyName)
                    cachedObjectives->push_back(goal);
            }
        }
    }
    return *cachedObjectives;
}

void DuvaVuVuAchievementScript::show(bool isActive, bool isAchieved)
{
    if (activeElements)
        activeElements->setActive(isActive);
    if (achievedElements)
        achievedElements->setActive(isAchieved);
    if (disabledElements)
        disabledElements->setActive(false);
}

void DuvaVuVuAchievementScript::refresh(
    const Shared<LobbyGame>& game, int index, const Shared<Mission>& completedMission)
{
    // On the first refresh currentGame is still null, which doesn't count as a new game; the
    // fields hold their initial values then and need no reset.
    const bool isNewGame = currentGame && game != currentGame;
    if (isNewGame)
        reset();
    bool isDone = !isNewGame && hasCompleted;
    // Both must be set before the calls below, since mission() and objectives() read them.
    currentGame = game;
    _mission = completedMission;

    if (isNewGame || !isDone) {
        if (mission()) {
            show(true, false);
            const List<Shared<Objective>>& goals = objectives();
            // A machine with fewer goals than rows leaves the rest of the rows empty.
            if (!goals.hasIndex(index)) {
                show(false, false);
                sceneObject()->setActive(false);
                return;
            }
            sceneObject()->setActive(true);
            objective = goals[index];
            if (descriptionLabel)
                descriptionLabel->setText(objective->description);
            if (activeLabel) {
                // Below 1000 the label counts, as in 3/20. From 1000 up it shows a percentage
                // rounded down, so progress of 0.999 gives 99, not 100.
                activeLabel->setText(objective->amountNeeded < PERCENT_LIMIT
                        ? formatText("{0}/{1}", objective->currentAmount, objective->amountNeeded)
                        : Localize::text(
                              "{0}_percent", static_cast<int>(std::floor(objective->progressPercent() * 100))));
            }
            // Unchanged progress stops here, so repeated refreshes don't replay the sparkles. A
            // goal still at 0 matches the initial previousValue and stays quiet as well.
            if (objective->currentAmount == previousValue)
                return;
            if (sparkleBlast)
                sparkleBlast->play();
            previousValue = objective->currentAmount;
            if (objective->isComplete())
                onComplete();
            return;
        }
        // Reached when no mission was found. hasCompleted is false on this path, so the next check
        // returns and the row keeps its present look.
        isDone = hasCompleted;
    }
    if (!completedMission || !isDone)
        return;
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    if (const Shared<Mission> current = campaign ? campaign->currentMission() : nullptr) {
        // If the current mission includes this machine, the finished state is dropped and the call
        // repeats with no completed mission, which lets mission() resolve to the current one. The
        // null argument also stops the repeat from getting here again.
        hasCompleted = !current->containsGame(currentGame ? currentGame->keyName : "");
        if (!hasCompleted) {
            _mission = nullptr;
            refresh(game, index, nullptr);
        }
    }
}

void DuvaVuVuAchievementScript::onComplete()
{
    // The achieved elements have to be on first, because animateCheck() does nothing while they
    // are inactive. The flag is set last so that the check plays on the first completion only.
    show(false, true);
    if (!hasCompleted)
        animateCheck();
    hasCompleted = true;
}

void DuvaVuVuAchievementScript::animateCheck()
{
    if (!checkmarkAnim || !achievedElements || !achievedElements->isActive())
        return;
    checkmarkAnim->play("VOZ Achievement Unlock Anim");
    if (activeElements)
        activeElements->setActive(false);
    if (sparkleBlast)
        sparkleBlast->play();
}

Routine DuvaVuVuAchievementScript::fadeOut(float delay)
{
    if (!fader) {
        logWarning("DuvaVuVuAchievementScript.fadeOut() called but there is no fader object");
        co_return;
    }
    // Counted before the delay, so isFading() is already true while the row waits its turn. The
    // exit above comes earlier and leaves the count balanced.
    ++fadeCount;
    co_yield RuxoWaitForSeconds(delay);
    float elapsed = 0;
    co_yield nullptr;
    while (true) {
        elapsed += Time::delta();
        // With 0.5 seconds to fade, 0.25 elapsed gives an alpha of 0.5. The clamp makes the last
        // pass land on exactly 0, however long that frame was.
        fader->alpha = 1 - std::clamp(elapsed / FADE_OUT_TIME, 0.0f, 1.0f);
        if (elapsed >= FADE_OUT_TIME)
            break;
        co_yield nullptr;
    }
    sceneObject()->setActive(false);
    --fadeCount;
}

} // namespace casino
