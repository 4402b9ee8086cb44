/*
 * Declares the widgets of one table column and the single call that fills them from a level
 * number.
 */
#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class VIPNewIcon;

/// One level's column of the JXT benefits table.
class VIPBenefitsColumn : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPBenefitsColumn>& type);

    // May be called again with another number: each call sets the texts and perk marks anew.
    void init(int levelNumber);

    Ref<RichText> extraPurchaseCoins;
    Ref<RichText> extraDailyBonus;
    Ref<RichText> extraFromGifts;
    Ref<RichText> extraSentToFriends;
    Ref<RichText> dailyFreeSpinLimit;
    Ref<RichText> dailyCreditsGiftLimit;
    // This mark and the two below it show whether the level has a perk, not an amount.
    Ref<SceneObject> earlyGameAccess;
    Ref<SceneObject> accountManagerBullet;
    Ref<SceneObject> invitationsBullet;
    Ref<VIPNewIcon> icon;
};

} // namespace casino
