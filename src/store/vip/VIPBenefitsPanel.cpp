/*
 * Turns a VIP level into the texts and marks of a benefits display. Both setVIPLevel forms end in
 * showBenefits, which is static and takes its widgets as a Benefits struct, so that other views
 * can use it too. A level number goes through findLevel first, and a null level is an accepted
 * input all the way down.
 */
#include "store/vip/VIPBenefitsPanel.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/help/CheckmarkDisplay.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(VIPBenefitsPanel, RuxoCoroutineBehaviour);

namespace {

/// A perk's mark is hidden where the level lacks the perk; a mark that is a tick beside a cross stays and shows the
/// cross instead, so that a table's empty cells read as "not at this level".
void showPerk(const Ref<SceneObject>& mark, bool hasPerk)
{
    // A null mark gives a null checkmark and so takes the plain branch below, where SafeSet
    // receives it.
    const Ref<CheckmarkDisplay> checkmark = mark ? mark->component<CheckmarkDisplay>() : nullptr;
    if (!checkmark) {
        SafeSet::sceneObjectActive(mark, hasPerk);
        return;
    }
    // The mark must be on even when the perk is missing, or its cross would be hidden along with
    // it.
    mark->setActive(true);
    checkmark->setChecked(hasPerk);
}

} // namespace

void VIPBenefitsPanel::describe(Description<VIPBenefitsPanel>& type)
{
    type.field("background", &VIPBenefitsPanel::background)
        .field("currentTierLabel", &VIPBenefitsPanel::currentTierLabel)
        .field("icon", &VIPBenefitsPanel::icon)
        .field("pointsRequired", &VIPBenefitsPanel::pointsRequired)
        .field("extraPurchases", &VIPBenefitsPanel::extraPurchases)
        .field("extraDailyBonus", &VIPBenefitsPanel::extraDailyBonus)
        .field("extraFromGifts", &VIPBenefitsPanel::extraFromGifts)
        .field("extraSentToFriends", &VIPBenefitsPanel::extraSentToFriends)
        .field("dailyFreeSpinLimit", &VIPBenefitsPanel::dailyFreeSpinLimit)
        .field("dailyCreditsGiftLimit", &VIPBenefitsPanel::dailyCreditsGiftLimit)
        .field("earlyGameAccessBullet", &VIPBenefitsPanel::earlyGameAccessBullet)
        .field("accountManagerBullet", &VIPBenefitsPanel::accountManagerBullet)
        .field("invitationsBullet", &VIPBenefitsPanel::invitationsBullet);
}

// Returns null for an unknown number, and callers pass that on rather than stop; the second
// argument only tells the log who asked.
Shared<VIPLevel> VIPBenefitsPanel::findLevel(int levelNumber, const char* who)
{
    Shared<VIPLevel> level = VIPLevel::find(levelNumber);
    if (!level)
        logError(formatText("{0}: the VIP ladder has no level {1}.", who, levelNumber));
    return level;
}

void VIPBenefitsPanel::showBenefits(const Benefits& benefits, const Shared<VIPLevel>& level)
{
    // Without a level this gives an empty text and ignores the value, so a missing level does not
    // look like a real bonus of 0 percent.
    const auto percent = [&](int value) {
        return level ? Localize::text("{0}_percent", CommonText::formatNumber(value)) : std::string();
    };
    const auto number = [&](int value) { return level ? CommonText::formatNumber(value) : std::string(); };
    if (level)
        SafeSet::vipIconLevel(benefits.icon, level);
    else if (benefits.icon)
        benefits.icon->sceneObject()->setActive(false);
    // The choice of 0 is needed although the helper discards it: arguments are evaluated before
    // the call, so reading the level directly would go through a null pointer.
    SafeSet::labelText(benefits.extraPurchases, percent(level ? level->purchaseBonusPct : 0));
    SafeSet::labelText(benefits.extraDailyBonus, percent(level ? level->dailyBonusPct : 0));
    SafeSet::labelText(benefits.extraFromGifts, percent(level ? level->receiveGiftBonusPct : 0));
    SafeSet::labelText(benefits.extraSentToFriends, percent(level ? level->sendGiftBonusPct : 0));
    SafeSet::labelText(benefits.dailyFreeSpinLimit, number(level ? level->freeSpinLimit : 0));
    SafeSet::labelText(benefits.dailyCreditsGiftLimit, number(level ? level->creditsGiftLimit : 0));
    // Early access holds from a minimum level upwards. With the minimum at 3, levels 3 and 4 have
    // the perk and level 2 does not; with no minimum set, no level has it.
    const Shared<VIPLevel> early = VIPLevel::earlyAccessMinLevel;
    showPerk(benefits.earlyGameAccess, level && early && level->levelNumber >= early->levelNumber);
    // These two perks are flags on each level, with no threshold. A null level fails all three
    // tests, so each mark is hidden or shows its cross.
    showPerk(benefits.accountManager, level && level->dedicatedAccountManager);
    showPerk(benefits.invitations, level && level->invitationToSpecialEvents);
}

void VIPBenefitsPanel::setVIPLevel(int levelNumber)
{
    setVIPLevel(findLevel(levelNumber, "VIPBenefitsPanel"));
}

// Null is allowed and blanks the panel, including the points label.
void VIPBenefitsPanel::setVIPLevel(const Shared<VIPLevel>& level)
{
    // Levels are compared by number, and the player is read only when there is a level. The
    // highlight and the tier label therefore appear only on the player's own level.
    const bool isPlayers = level && level->levelNumber == SlotsPlayer::instance()->vipNewLevel;
    SafeSet::sceneObjectActive(background, isPlayers);
    SafeSet::sceneObjectActive(currentTierLabel, isPlayers);
    SafeSet::labelText(pointsRequired, level ? CommonText::formatNumber(level->vipPointsRequired) : std::string());
    // Filled by position, so the order must follow the fields of Benefits.
    showBenefits({icon, extraPurchases, extraDailyBonus, extraFromGifts, extraSentToFriends, dailyFreeSpinLimit,
                     dailyCreditsGiftLimit, earlyGameAccessBullet, accountManagerBullet, invitationsBullet},
        level);
}

} // namespace casino
