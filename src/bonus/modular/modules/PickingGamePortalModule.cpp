/*
 * Turns the group id of a pick or a leftover into animation states and sounds, prepares the pick
 * item with them, and leaves the reveal itself to the base module. Both routines read their entry
 * from the variant, which must already hold the current pick or leftover, and both set the credit
 * labels and the reveal state before they start the base routine. An unknown id is logged, yet the
 * base reveal still runs.
 */
#include "bonus/modular/modules/PickingGamePortalModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameCreditPickItem.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGamePortalModule, PickingGameRevealModule);

namespace {

// The ids are compared as exact text. PickingGamePortalAnimateOnRoundEndModule matches the same
// three, so a changed id has to change in both.
constexpr const char* FREESPINS_GROUP_ID = "freespins";
constexpr const char* PICKING_GROUP_ID = "picking";
constexpr const char* CREDITS_GROUP_ID = "credits_bonus";

// The result may be null, and both callers test it before they set labels. The item itself must
// not be null, as it is dereferenced at once.
Ref<PickingGameCreditPickItem> creditItemOf(const Ref<PickingGameBasePickItem>& item)
{
    return PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
        item->sceneObject(), PickingGameCreditPickItem::CreditsPickItemType::Default);
}

// A null entry gives the empty id, so an id that equals one of the three also proves that the
// entry exists.
std::string groupOf(const Shared<ModularChallengeGameOutcomeEntry>& entry)
{
    return entry ? entry->groupId() : "";
}

} // namespace

void PickingGamePortalModule::describe(Description<PickingGamePortalModule>& type)
{
    using M = PickingGamePortalModule;
    type.field("REVEAL_FREESPINS_ANIMATION_NAME", &M::REVEAL_FREESPINS_ANIMATION_NAME)
        .field("REVEAL_FREESPINS_ANIMATION_LENGTH_OVERRIDE", &M::REVEAL_FREESPINS_ANIMATION_LENGTH_OVERRIDE)
        .field("REVEAL_GRAY_FREESPINS_ANIMATION_NAME", &M::REVEAL_GRAY_FREESPINS_ANIMATION_NAME)
        .field("REVEAL_PICKING_ANIMATION_NAME", &M::REVEAL_PICKING_ANIMATION_NAME)
        .field("REVEAL_PICKING_ANIMATION_LENGTH_OVERRIDE", &M::REVEAL_PICKING_ANIMATION_LENGTH_OVERRIDE)
        .field("REVEAL_GRAY_PICKING_ANIMATION_NAME", &M::REVEAL_GRAY_PICKING_ANIMATION_NAME)
        .field("REVEAL_CREDITS_ANIMATION_NAME", &M::REVEAL_CREDITS_ANIMATION_NAME)
        .field("REVEAL_CREDITS_ANIMATION_LENGTH_OVERRIDE", &M::REVEAL_CREDITS_ANIMATION_LENGTH_OVERRIDE)
        .field("REVEAL_GRAY_CREDITS_ANIMATION_NAME", &M::REVEAL_GRAY_CREDITS_ANIMATION_NAME)
        .field("REVEAL_VO_SOUND_DELAY", &M::REVEAL_VO_SOUND_DELAY)
        .field("REVEAL_LEFTOVER_AUDIO", &M::REVEAL_LEFTOVER_AUDIO);
}

// The values must follow the member order of GroupLook: state, length override, gray state, sound,
// voice. Two swapped strings would still compile. The look is built from the current field values
// on each call, and an id outside the three gives nullopt, which leaves the fallback to the
// caller.
std::optional<PickingGamePortalModule::GroupLook> PickingGamePortalModule::lookOf(const std::string& groupId) const
{
    if (groupId == FREESPINS_GROUP_ID) {
        return GroupLook{REVEAL_FREESPINS_ANIMATION_NAME, REVEAL_FREESPINS_ANIMATION_LENGTH_OVERRIDE,
            REVEAL_GRAY_FREESPINS_ANIMATION_NAME, REVEAL_PICK_FREESPINS_SOUND_KEY, FREESPINS_REVEAL_VO_KEY};
    }
    if (groupId == PICKING_GROUP_ID) {
        return GroupLook{REVEAL_PICKING_ANIMATION_NAME, REVEAL_PICKING_ANIMATION_LENGTH_OVERRIDE,
            REVEAL_GRAY_PICKING_ANIMATION_NAME, REVEAL_PICK_PICKING_SOUND_KEY, PICKING_REVEAL_VO_KEY};
    }
    if (groupId == CREDITS_GROUP_ID) {
        return GroupLook{REVEAL_CREDITS_ANIMATION_NAME, REVEAL_CREDITS_ANIMATION_LENGTH_OVERRIDE,
            REVEAL_GRAY_CREDITS_ANIMATION_NAME, REVEAL_PICK_CREDITS_SOUND_KEY, CREDITS_REVEAL_VO_KEY};
    }
    return std::nullopt;
}

bool PickingGamePortalModule::shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // Accepts an entry with any non-empty id, even one that lookOf() does not know; such an id is
    // logged when the item is revealed.
    return !groupOf(pickData).empty();
}

Routine PickingGamePortalModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const std::string groupId = groupOf(entry);
    const std::optional<GroupLook> found = lookOf(groupId);
    if (!found)
        logError("PickingGamePortalModule.executeOnItemClick() - Unhandled groupId! currentPick.groupId = " + groupId);
    // An unknown kind goes on with a default look: blank names and a length override of -1.
    const GroupLook look = found.value_or(GroupLook{});

    // A machine that has no sound of its own for the kind plays the portal's usual ones.
    Audio::play(Audio::soundMap(Audio::canSoundBeMapped(look.sound) ? look.sound : REVEAL_GENERIC_PICK_SOUND_KEY));
    // The voice falls back in two steps: the kind's own, then the portal's general one, then
    // silence if neither can be mapped.
    const std::string voice = Audio::canSoundBeMapped(look.voice) ? look.voice : REVEAL_ANY_BONUS_VO_SOUND_KEY;
    if (Audio::canSoundBeMapped(voice)) {
        if (REVEAL_VO_SOUND_DELAY != 0)
            Audio::playWithDelay(Audio::soundMap(voice), REVEAL_VO_SOUND_DELAY);
        else
            Audio::play(Audio::soundMap(voice));
    }

    // The entry needs no null check inside this branch, since groupOf() cannot give the credits id
    // for a null entry.
    if (groupId == CREDITS_GROUP_ID) {
        if (const Ref<PickingGameCreditPickItem> credits = creditItemOf(pickItem))
            credits->setCreditLabels(entry->credits());
        else
            logError("PickingGamePortalModule.executeOnItemClick() - Couldn't find PickingGameCreditPickItem on "
                     "pickItem in order to set the credits!");
    }
    // Must come before the base routine below, so that the item already carries its state when the
    // reveal begins.
    pickItem->setRevealAnim(look.state, look.lengthOverride);
    co_yield StartCoroutine(PickingGameRevealModule::executeOnItemClick(pickItem));
}

Routine PickingGamePortalModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    const std::string groupId = groupOf(entry);
    const std::optional<GroupLook> found = lookOf(groupId);
    if (!found) {
        logError(
            "PickingGamePortalModule.executeOnRevealLeftover() - Unhandled groupId! currentPick.groupId = " + groupId);
    }
    if (groupId == CREDITS_GROUP_ID) {
        if (const Ref<PickingGameCreditPickItem> credits = creditItemOf(leftover))
            credits->setCreditLabels(entry->credits());
        else
            logError("PickingGamePortalModule.executeOnRevealLeftover() - Couldn't find PickingGameCreditPickItem on "
                     "leftover in order to set the credits!");
    }
    // Set on the item before the base routine starts. With the default names a "picking" leftover
    // gets "picking_gray"; an unknown kind gets a blank name.
    leftover->REVEAL_ANIMATION_GRAY = found ? found->grayState : "";
    Audio::play(Audio::soundMap(REVEAL_LEFTOVER_AUDIO));
    co_yield StartCoroutine(PickingGameRevealModule::executeOnRevealLeftover(leftover));
}

} // namespace casino
