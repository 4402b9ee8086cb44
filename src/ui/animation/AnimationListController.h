#pragma once

#include "core/Prelude.h"
#include "media/audio/AudioListController.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class FieldSource;
} // namespace platform

namespace casino {

class RuxoCoroutine;

/// Plays the lists of timed animator states and sounds that templates give to modules, bonus games and effects.
class AnimationListController {
public:
    struct AnimationInformation {
        static void describe(Description<AnimationInformation>& type);

        Ref<Animator> targetAnimator;
        std::string ANIMATION_NAME = "intro";
        float delay = 0;
        AudioListController::AudioInformationList soundsPlayedDuringAnimation;
        /// Whether the list waits for this animation to end.
        bool isBlockingModule = false;
        /// Above 0, the step lasts this long whatever the state's length.
        float durationOverride = 0;
        int stateLayer = 0;
    };

    /// A template gives it as an array of steps, or as an object with "animInfoList".
    struct AnimationInformationList {
        static void describe(Description<AnimationInformationList>& type);
        static AnimationInformationList fromData(const FieldSource& source);

        int Count() const { return animInfoList.count(); }

        List<AnimationInformation> animInfoList;
    };

    using Routines = Shared<List<Shared<RuxoCoroutine>>>;

    /// Starts every step, and ends when the blocking ones and whatever else `runningCoroutines` holds have ended.
    static Routine playListOfAnimationInformation(
        AnimationInformationList infos, Routines runningCoroutines = {}, bool includeAudio = true);
    static Routine playAnimationInformation(AnimationInformation info, bool includeAudio = true);
    static Routine playAnimation(AnimationInformation info);
    static Routine playAudio(AnimationInformation info);
};

} // namespace casino
