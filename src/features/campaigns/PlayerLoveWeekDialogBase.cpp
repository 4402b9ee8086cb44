/*
 * Holds the behaviour that the love week's dialogs have in common. Derived dialogs supply
 * kingdom() and closeClicked(), which the statistics, the back button and the registered click
 * handler reach through virtual calls. An override of update must call this one to keep the back
 * button working.
 */
#include "features/campaigns/PlayerLoveWeekDialogBase.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(PlayerLoveWeekDialogBase, DialogBase);

void PlayerLoveWeekDialogBase::describe(Description<PlayerLoveWeekDialogBase>& type)
{
    type.method("closeClicked", &PlayerLoveWeekDialogBase::closeClicked);
}

void PlayerLoveWeekDialogBase::count(const std::string& family, const std::string& genus) const
{
    StatsManager::Instance()->LogCount(
        "dialog", kingdom(), PlayerLoveWeek::currentTheme(), toText(PlayerLoveWeek::currentDay), family, genus, 1);
}

void PlayerLoveWeekDialogBase::markDaySeenIfAutoPopped() const
{
    // A missing argument counts as opened by hand, so the stored day changes just for dialogs
    // queued with AUTOPOP set to true.
    if (dialogArgs->getWithDefault(D::AUTOPOP, false))
        CustomPlayerData::setValue(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG, PlayerLoveWeek::currentDay);
}

void PlayerLoveWeekDialogBase::showMember(const Ref<FacebookFriendInfo>& slot, const std::string& socialId)
{
    if (slot)
        StartCoroutine(slot->showMember(makeShared<FacebookMember>(socialId, "")));
}

void PlayerLoveWeekDialogBase::showMembers(
    const List<Ref<FacebookFriendInfo>>& slots, const List<std::string>& socialIds)
{
    // Stops at the shorter list: three slots with two ids fill slots 0 and 1 and leave slot 2
    // untouched. A null slot is skipped and its id goes unused.
    for (int slot = 0; slot < slots.count() && slot < socialIds.count(); ++slot)
        showMember(slots[slot], socialIds[slot]);
}

void PlayerLoveWeekDialogBase::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &PlayerLoveWeekDialogBase::closeClicked});
}

} // namespace casino
