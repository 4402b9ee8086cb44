#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GameTimer;

/// Shows several rich texts in one place in turn, cross-fading between them.
class LabelCycler : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<LabelCycler>& type);

    /// Also resumes the cycling after a stop.
    void doLabelTransition();
    void stopTransition(int labelIndex);
    void updateLabelAlpha(float alpha);

    List<Ref<RichText>> labels;
    /// From the start of one fade to the start of the next.
    float displayDuration = 3;
    float fadeDuration = 0.5f;

protected:
    void onCreate() override;
    void update() override;

private:
    void select(int labelIndex);

    Shared<GameTimer> labelTransitionTimer;
    int currentVisibleLabelIndex = 0;
    int previousVisibleLabelIndex = -1;
    bool shouldStopTransition = false;
};

} // namespace casino
