/*
 * Looks up a pick group's record by name and hands back one part of it: its animation list,
 * animation name or audio name. The three getters share one search and return copies, so a caller
 * keeps no tie to the list.
 */
#include "bonus/modular/modules/multipliers/PickingGamePickGroupHelper.h"

#include "platform/templates/Description.h"
#include "platform/templates/Fields.h"

namespace casino {

using Record = PickingGamePickGroupHelper::PickGroupAnimationInfoList;

void Record::describe(Description<Record>& type)
{
    type.field("groupName", &Record::groupName)
        .field("animationInfoList", &Record::animationInfoList)
        .field("animationName", &Record::animationName)
        .field("audioName", &Record::audioName);
}

// The first match wins if a group name is repeated. The pointer leads into targetList, so it must
// be used before that list changes or goes away; null means no match.
const Record* PickingGamePickGroupHelper::find(const std::string& groupName, const Records& targetList)
{
    for (const Record& record : targetList) {
        if (record.groupName == groupName)
            return &record;
    }
    return nullptr;
}

AnimationListController::AnimationInformationList PickingGamePickGroupHelper::getAnimationInfoForGroupInList(
    const std::string& groupName, const Records& targetList)
{
    const Record* record = find(groupName, targetList);
    return record ? record->animationInfoList : AnimationListController::AnimationInformationList{};
}

std::string PickingGamePickGroupHelper::getAnimationNameForGroupInList(
    const std::string& groupName, const Records& targetList)
{
    const Record* record = find(groupName, targetList);
    return record ? record->animationName : "";
}

std::string PickingGamePickGroupHelper::getAudioKeyForGroupInList(
    const std::string& groupName, const Records& targetList)
{
    const Record* record = find(groupName, targetList);
    return record ? record->audioName : "";
}

} // namespace casino
