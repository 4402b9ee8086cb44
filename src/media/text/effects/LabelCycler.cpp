/*
 * Cycles through the labels with a timer, which starts a tween that fades the previous label out
 * as the current one fades in. Both fades work on the pair of indices that select() keeps, so
 * select() must run before updateLabelAlpha().
 */
#include "media/text/effects/LabelCycler.h"

#include "core/time/GameTimer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(LabelCycler, RuxoCoroutineBehaviour);

void LabelCycler::describe(Description<LabelCycler>& type)
{
    type.field("labels", &LabelCycler::labels)
        .field("displayDuration", &LabelCycler::displayDuration)
        .field("fadeDuration", &LabelCycler::fadeDuration);
}

void LabelCycler::doLabelTransition()
{
    shouldStopTransition = false;
    select(currentVisibleLabelIndex + 1);
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &LabelCycler::updateLabelAlpha}, {.time = fadeDuration});
    // Restarted as the fade begins, so the fade's time is part of displayDuration.
    labelTransitionTimer = makeShared<GameTimer>(displayDuration);
}

void LabelCycler::stopTransition(int labelIndex)
{
    shouldStopTransition = true;
    // The label asked for is already the current one, so a fade that is bringing it in may finish.
    if (labelIndex % labels.count() == currentVisibleLabelIndex)
        return;
    select(labelIndex);
    updateLabelAlpha(1);
}

void LabelCycler::updateLabelAlpha(float alpha)
{
    labels[previousVisibleLabelIndex]->setAlpha(1 - alpha);
    labels[currentVisibleLabelIndex]->setAlpha(alpha);
}

void LabelCycler::onCreate()
{
    for (int i = 0; i < labels.count(); ++i) {
        labels[i]->setAlpha(i == currentVisibleLabelIndex ? 1 : 0);
        labels[i]->sceneObject()->setActive(true);
    }
    labelTransitionTimer = makeShared<GameTimer>(displayDuration);
}

void LabelCycler::update()
{
    if (!shouldStopTransition && labelTransitionTimer->isExpired())
        doLabelTransition();
}

void LabelCycler::select(int labelIndex)
{
    // A fade that is cut short would leave its fading label half shown.
    if (labels.hasIndex(previousVisibleLabelIndex))
        labels[previousVisibleLabelIndex]->setAlpha(0);
    // The remainder wraps the index: with three labels and label 2 showing, select(3) makes label
    // 0 current and label 2 previous.
    previousVisibleLabelIndex = std::exchange(currentVisibleLabelIndex, labelIndex % labels.count());
}

} // namespace casino
