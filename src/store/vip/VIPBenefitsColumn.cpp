/*
 * Fills one column of the benefits table by handing its own widgets to VIPBenefitsPanel, so
 * columns and panels share the same formatting and perk rules.
 */
#include "store/vip/VIPBenefitsColumn.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(VIPBenefitsColumn, RuxoCoroutineBehaviour);

void VIPBenefitsColumn::describe(Description<VIPBenefitsColumn>& type)
{
    type.field("extraPurchaseCoins", &VIPBenefitsColumn::extraPurchaseCoins)
        .field("extraDailyBonus", &VIPBenefitsColumn::extraDailyBonus)
        .field("extraFromGifts", &VIPBenefitsColumn::extraFromGifts)
        .field("extraSentToFriends", &VIPBenefitsColumn::extraSentToFriends)
        .field("dailyFreeSpinLimit", &VIPBenefitsColumn::dailyFreeSpinLimit)
        .field("dailyCreditsGiftLimit", &VIPBenefitsColumn::dailyCreditsGiftLimit)
        .field("earlyGameAccess", &VIPBenefitsColumn::earlyGameAccess)
        .field("accountManagerBullet", &VIPBenefitsColumn::accountManagerBullet)
        .field("invitationsBullet", &VIPBenefitsColumn::invitationsBullet)
        .field("icon", &VIPBenefitsColumn::icon);
}

// A number that the ladder lacks is logged under this class's name, and the resulting null level
// leaves the column's texts blank.
void VIPBenefitsColumn::init(int levelNumber)
{
    // The braces fill Benefits by position. Most entries have the same type, so two swapped labels
    // would still compile and show each other's values; keep the order of the struct.
    VIPBenefitsPanel::showBenefits(
        {icon, extraPurchaseCoins, extraDailyBonus, extraFromGifts, extraSentToFriends, dailyFreeSpinLimit,
            dailyCreditsGiftLimit, earlyGameAccess, accountManagerBullet, invitationsBullet},
        VIPBenefitsPanel::findLevel(levelNumber, "VIPBenefitsColumn"));
}

} // namespace casino
