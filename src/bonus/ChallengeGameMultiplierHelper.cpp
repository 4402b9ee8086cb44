/*
 * Looks up the record of a multiplier in a designer's list and returns one part of it: the
 * animations, the animation name or the audio name. All three lookups go through recordFor(), so
 * they agree on which record matches.
 */
#include "bonus/ChallengeGameMultiplierHelper.h"

#include "platform/templates/Description.h"

namespace casino {

namespace {

using Record = ChallengeGameMultiplierHelper::MultiplierAnimationInfoList;

Record recordFor(int multiplier, const List<Record>& records)
{
    // The first match wins: with records for 2, 3 and 3, a multiplier of 3 gives the second
    // record.
    for (const Record& record : records) {
        if (record.multiplierValue == multiplier)
            return record;
    }
    // No match gives a blank record, so callers get an empty list or string, just as from a record
    // left unfilled.
    return {};
}

} // namespace

void Record::describe(Description<Record>& type)
{
    type.field("multiplierValue", &Record::multiplierValue)
        .field("animationInfoList", &Record::animationInfoList)
        .field("animationName", &Record::animationName)
        .field("audioName", &Record::audioName);
}

AnimationListController::AnimationInformationList ChallengeGameMultiplierHelper::getAnimationInfoForMultiplierInList(
    int multiplier, const Records& targetList)
{
    return recordFor(multiplier, targetList).animationInfoList;
}

std::string ChallengeGameMultiplierHelper::getAnimationNameForMultiplierInList(
    int multiplier, const Records& targetList)
{
    return recordFor(multiplier, targetList).animationName;
}

std::string ChallengeGameMultiplierHelper::getAudioKeyForMultiplierInList(int multiplier, const Records& targetList)
{
    return recordFor(multiplier, targetList).audioName;
}

} // namespace casino
