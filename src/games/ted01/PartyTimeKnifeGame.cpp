/*
 * Plays the knife game as a timed sequence: the loop, then a miss or a stab, then a result label.
 * The do methods store an optional callback and start the matching routine, which waits out each
 * clip's length, freezes the props and hands over to showResult. The props each run their own
 * default clip and are held still by a speed of 0, while tedAnimation is driven by clip name and
 * sets the timing.
 */
#include "games/ted01/PartyTimeKnifeGame.h"

#include "bonus/BonusGamePresenter.h"
#include "games/common/SceneParts.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PartyTimeKnifeGame, Component);

namespace {

constexpr const char* LOOP = "loop";
constexpr const char* MISS = "miss";
constexpr const char* STAB = "stab";
constexpr const char* STAB_AREA = "stab_area";

} // namespace

void PartyTimeKnifeGame::describe(Description<PartyTimeKnifeGame>& type)
{
    type.field("tedAnimation", &PartyTimeKnifeGame::tedAnimation)
        .field("tableStab1", &PartyTimeKnifeGame::tableStab1)
        .field("tableStab2", &PartyTimeKnifeGame::tableStab2)
        .field("tableStab3", &PartyTimeKnifeGame::tableStab3)
        .field("indexFinger", &PartyTimeKnifeGame::indexFinger)
        .field("stabArea", &PartyTimeKnifeGame::stabArea)
        .field("winLabel", &PartyTimeKnifeGame::winLabel)
        .field("resultSurvivedLabel", &PartyTimeKnifeGame::resultSurvivedLabel)
        .field("resultStabbedLabel", &PartyTimeKnifeGame::resultStabbedLabel)
        .method("doMiss", &PartyTimeKnifeGame::doMiss)
        .method("reset", &PartyTimeKnifeGame::reset)
        .method("loop", &PartyTimeKnifeGame::loop)
        .method("miss", &PartyTimeKnifeGame::miss)
        .method("stab", &PartyTimeKnifeGame::stab)
        .method("stopAll", &PartyTimeKnifeGame::stopAll);
}

// Any of these may be null if the scene leaves it out, so callers check each one. tedAnimation is
// not among them.
List<Ref<ClipPlayer>> PartyTimeKnifeGame::props() const
{
    return {tableStab1, tableStab2, tableStab3, indexFinger, stabArea};
}

void PartyTimeKnifeGame::onStart()
{
    reset();
    // Every prop shows its first frame until a sequence starts.
    for (const Ref<ClipPlayer>& prop : props()) {
        if (!prop || !prop->clip())
            continue;
        // reset has left the clip at speed 0; enabling it at time 0 and sampling puts the first
        // frame on the prop straight away.
        if (const Shared<ClipState> state = prop->state(prop->clip()->name)) {
            state->enabled = true;
            state->setNormalizedTime(0);
        }
        prop->sample();
    }
}

// An empty clip name stands for the player's own default clip. The speed stays on the clip's
// state, so a prop frozen at 0 moves again only after a call with another speed.
void PartyTimeKnifeGame::playAtSpeed(const Ref<ClipPlayer>& player, const std::string& clip, float speed)
{
    if (!player)
        return;
    const std::string name = clip.empty() && player->clip() ? player->clip()->name : clip;
    if (const Shared<ClipState> state = player->state(name))
        state->speed = speed;
    player->play(name);
}

// Gives 0 for a missing player or clip, so a sequence moves on without that wait instead of
// failing.
float PartyTimeKnifeGame::lengthOf(const Ref<ClipPlayer>& player, const std::string& clip)
{
    const Shared<const AnimationClip> found = player ? player->clip(clip) : nullptr;
    return found ? found->length : 0;
}

// Starts each prop at speed 0, which holds it in place, and shows the paid amount of what the
// party has won so far.
void PartyTimeKnifeGame::reset()
{
    for (const Ref<ClipPlayer>& prop : props())
        playAtSpeed(prop, "", 0);
    if (winLabel)
        winLabel->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(BonusGamePresenter::portalPayout)));
}

void PartyTimeKnifeGame::loop()
{
    // stabArea is left out, so it keeps still in a miss; loopThenStab starts it itself.
    for (const Ref<ClipPlayer>& prop : {tableStab1, tableStab2, tableStab3, indexFinger})
        playAtSpeed(prop, "", 1);
    playAtSpeed(tedAnimation, LOOP, 1);
}

void PartyTimeKnifeGame::miss()
{
    if (tedAnimation)
        tedAnimation->play(MISS);
}

void PartyTimeKnifeGame::stab()
{
    if (tedAnimation)
        tedAnimation->play(STAB);
}

// Sets the speed to 0 instead of stopping the clips, so the props keep the pose they have reached.
// tedAnimation is not touched.
void PartyTimeKnifeGame::stopAll()
{
    for (const Ref<ClipPlayer>& prop : props()) {
        if (prop && prop->clip())
            if (const Shared<ClipState> state = prop->state(prop->clip()->name))
                state->speed = 0;
    }
}

void PartyTimeKnifeGame::doMiss()
{
    // Drops a callback left from an earlier doMissResult or doStabResult, which showResult would
    // otherwise call again.
    postGameCallback = nullptr;
    RoutineRunner::instance()->StartCoroutine(loopThenMiss());
}

void PartyTimeKnifeGame::doMissResult(Delegate<void(bool)> callback)
{
    // One callback is held at a time; a later call replaces it.
    postGameCallback = std::move(callback);
    RoutineRunner::instance()->StartCoroutine(loopThenMiss());
}

void PartyTimeKnifeGame::doStabResult(Delegate<void(bool)> callback)
{
    postGameCallback = std::move(callback);
    RoutineRunner::instance()->StartCoroutine(loopThenStab());
}

Routine PartyTimeKnifeGame::loopThenMiss()
{
    loop();
    // The outcome clip starts after one full length of the loop clip, and the props keep running
    // until stopAll.
    co_yield RuxoWaitForSeconds(lengthOf(tedAnimation, LOOP));
    miss();
    co_yield RuxoWaitForSeconds(lengthOf(tedAnimation, MISS));
    stopAll();
    co_yield RoutineRunner::instance()->StartCoroutine(showResult(resultSurvivedLabel, false));
}

Routine PartyTimeKnifeGame::loopThenStab()
{
    loop();
    // Starts together with the loop and not with the stab, so its clip has to cover both stretches
    // of time.
    playAtSpeed(stabArea, STAB_AREA, 1);
    co_yield RuxoWaitForSeconds(lengthOf(tedAnimation, LOOP));
    stab();
    co_yield RuxoWaitForSeconds(lengthOf(tedAnimation, STAB));
    stopAll();
    co_yield RoutineRunner::instance()->StartCoroutine(showResult(resultStabbedLabel, true));
}

// Shows the label for RESULT_SECONDS, then reports true for a stab or false for a miss. The
// callback stays stored afterwards, until another do method replaces or clears it.
Routine PartyTimeKnifeGame::showResult(Ref<Label> label, bool stabbed)
{
    setActive(label, true);
    co_yield RuxoWaitForSeconds(RESULT_SECONDS);
    // The caller's callback comes while the result still shows.
    if (postGameCallback)
        postGameCallback(stabbed);
    setActive(label, false);
}

} // namespace casino
