/*
 * Alternates two groups by counting down in update() and starting a pair of opposite fades each
 * time the count runs out. init() sets the opening state and must run before anything moves,
 * because paused starts out true. A stop sets paused again, and another init() begins afresh.
 */
#include "ui/effects/fades/FadeInAnOut.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/Routine.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(FadeInAnOut, Component);

void FadeInAnOut::describe(Description<FadeInAnOut>& type)
{
    type.field("group1", &FadeInAnOut::group1)
        .field("group2", &FadeInAnOut::group2)
        .field("holdTime", &FadeInAnOut::holdTime)
        .field("fadeTime", &FadeInAnOut::fadeTime)
        .field("makeGroupMembersActive", &FadeInAnOut::makeGroupMembersActive)
        .field("initOnStart", &FadeInAnOut::initOnStart)
        .field("isOneShot", &FadeInAnOut::isOneShot);
}

void FadeInAnOut::init()
{
    curTime = holdTime;
    showsFirstGroup = true;
    stopsAtFirstGroup = false;
    paused = false;
    // Fades of no duration put the groups at their opening alphas.
    fade(group1, 1, 1, 0);
    fade(group2, 0, 0, 0);
    // This also brings back a group that an earlier stop had deactivated.
    if (makeGroupMembersActive) {
        activateGroup(group1, true);
        activateGroup(group2, true);
    }
}

void FadeInAnOut::activateGroup(const Group& group, bool activeState)
{
    for (const Ref<SceneObject>& member : group)
        member->setActive(activeState);
}

void FadeInAnOut::deactiveAllGroups()
{
    activateGroup(group1, false);
    activateGroup(group2, false);
}

void FadeInAnOut::onStart()
{
    if (initOnStart)
        init();
}

void FadeInAnOut::update()
{
    if (paused)
        return;
    curTime -= Time::delta();
    if (curTime > 0)
        return;

    const Group& shown = showsFirstGroup ? group1 : group2;
    const Group& hidden = showsFirstGroup ? group2 : group1;
    // The first group stops only on request through stopAtStartGroup(), the second only for a
    // one-shot. A one-shot therefore ends with the second group showing.
    if (showsFirstGroup ? stopsAtFirstGroup : isOneShot) {
        paused = true;
        activateGroup(hidden, false);
        return;
    }
    // The fade runs inside this count, so its time is added to keep the full hold. With 1 second
    // each, a switch comes every 2 seconds: one fading, one holding.
    curTime = holdTime + fadeTime;
    fade(shown, 1, 0, fadeTime);
    fade(hidden, 0, 1, fadeTime);
    showsFirstGroup = !showsFirstGroup;
}

void FadeInAnOut::fade(const Group& group, float from, float to, float duration)
{
    Routine fading = CommonSceneObject::fadeSceneObjectsTo(group, from, to, duration);
    // On an inactive object the fade is not started as a routine but advanced once by hand.
    if (sceneObject()->isActive())
        startRoutine(std::move(fading));
    else
        fading.advance();
}

} // namespace casino
