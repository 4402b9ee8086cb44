#pragma once

#include "media/audio/AudioListController.h"
#include "platform/math/Vector.h"
#include "slots/modules/GrantFreespinsModule.h"

namespace casino {

class LabelWrapperComponent;

/// Shows the spins that a retrigger adds with an award animation, and a win box while they are added.
class AnimatedGrantFreespinsModule : public GrantFreespinsModule {
public:
    static void describe(Description<AnimatedGrantFreespinsModule>& type);

    Routine executeOnReelsStoppedCallback() override;

    Ref<SceneObject> freespinAwardAnimation;
    Ref<SceneObject> winBoxAnimation;
    float delayBeforeIncrementingSpinCount = 0;
    float delayBeforeProceeding = 1;
    bool instantiateTemplate = true;
    Vec3 awardAnimationOffset;
    std::string freespinAwardAnimationSoundName;
    AudioListController::AudioInformationList freespinAwardVOList;
    Ref<LabelWrapperComponent> amountTextLabel;
    Ref<LabelWrapperComponent> amountTextLabelShadow;
    bool animateReelSymbols = false;

protected:
    void onCreate() override;

    Ref<SceneObject> currentFreespinAwardAnimation;
};

} // namespace casino
