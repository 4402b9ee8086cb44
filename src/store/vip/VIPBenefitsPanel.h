#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class VIPLevel;
class VIPNewIcon;

/// What one VIP level gives, as a panel: the pages of the VIP dialog and the rows of the linked program's list.
class VIPBenefitsPanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPBenefitsPanel>& type);

    /// The labels of one level's benefits, which the panels and the columns of the table both fill.
    struct Benefits {
        Ref<VIPNewIcon> icon;
        Ref<RichText> extraPurchases;
        Ref<RichText> extraDailyBonus;
        Ref<RichText> extraFromGifts;
        Ref<RichText> extraSentToFriends;
        Ref<RichText> dailyFreeSpinLimit;
        Ref<RichText> dailyCreditsGiftLimit;
        Ref<SceneObject> earlyGameAccess;
        Ref<SceneObject> accountManager;
        Ref<SceneObject> invitations;
    };
    /// Fills the labels from the level. Without a level every label is emptied and every bullet hidden, since a
    /// level the ladder lacks has nothing sound to show.
    static void showBenefits(const Benefits& benefits, const Shared<VIPLevel>& level);
    /// Looks the level up, and logs a number that the ladder lacks.
    static Shared<VIPLevel> findLevel(int levelNumber, const char* who);

    void setVIPLevel(int levelNumber);
    void setVIPLevel(const Shared<VIPLevel>& level);

    Ref<SceneObject> background;
    Ref<SceneObject> currentTierLabel;
    Ref<VIPNewIcon> icon;
    Ref<RichText> pointsRequired;
    Ref<RichText> extraPurchases;
    Ref<RichText> extraDailyBonus;
    Ref<RichText> extraFromGifts;
    Ref<RichText> extraSentToFriends;
    Ref<RichText> dailyFreeSpinLimit;
    Ref<RichText> dailyCreditsGiftLimit;
    Ref<SceneObject> earlyGameAccessBullet;
    Ref<SceneObject> accountManagerBullet;
    Ref<SceneObject> invitationsBullet;
};

} // namespace casino
