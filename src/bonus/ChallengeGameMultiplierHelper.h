/*
 * Declares the record that ties a multiplier to its animations and sound, and static lookups over
 * a list of such records that the caller owns.
 */
#pragma once

#include "core/Prelude.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class AnimationListController;

/// Finds what a bonus screen plays for a multiplier.
class ChallengeGameMultiplierHelper {
public:
    struct MultiplierAnimationInfoList {
        static void describe(Description<MultiplierAnimationInfoList>& type);

        // Matched for equality, not as a threshold. A record left at 0 answers for multiplier 0.
        int multiplierValue = 0;
        AnimationListController::AnimationInformationList animationInfoList;
        std::string animationName;
        std::string audioName;
    };
    using Records = List<MultiplierAnimationInfoList>;

    // Returned by value, so the result stays valid after the list changes.
    static AnimationListController::AnimationInformationList getAnimationInfoForMultiplierInList(
        int multiplier, const Records& targetList);
    static std::string getAnimationNameForMultiplierInList(int multiplier, const Records& targetList);
    static std::string getAudioKeyForMultiplierInList(int multiplier, const Records& targetList);
};

} // namespace casino
