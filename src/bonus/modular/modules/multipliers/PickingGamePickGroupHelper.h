#pragma once

#include "core/Prelude.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Finds what a board plays for a pick group, in the per-group lists that templates give the modules.
class PickingGamePickGroupHelper {
public:
    struct PickGroupAnimationInfoList {
        static void describe(Description<PickGroupAnimationInfoList>& type);

        std::string groupName;
        AnimationListController::AnimationInformationList animationInfoList;
        std::string animationName;
        std::string audioName;
    };
    using Records = List<PickGroupAnimationInfoList>;

    /// Each is empty when no record has exactly that group name.
    static AnimationListController::AnimationInformationList getAnimationInfoForGroupInList(
        const std::string& groupName, const Records& targetList);
    static std::string getAnimationNameForGroupInList(const std::string& groupName, const Records& targetList);
    static std::string getAudioKeyForGroupInList(const std::string& groupName, const Records& targetList);

private:
    static const PickGroupAnimationInfoList* find(const std::string& groupName, const Records& targetList);
};

} // namespace casino
