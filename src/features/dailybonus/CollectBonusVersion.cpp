/*
 * Holds the parts of one dialog layout and decides whether this record or the dialog's current one
 * is used. versionCheck takes one of two paths: swap hides the current layout and puts this record
 * in its place, while prepForOriginal keeps the current one and hides this. Either way one of the
 * two scene objects ends up active, provided they are different records. The choice has to be made
 * before the dialog starts filling its parts.
 */
#include "features/dailybonus/CollectBonusVersion.h"

#include "features/dailybonus/CollectBonusDayBox.h"
#include "features/dailybonus/CollectBonusDialogDefault.h"
#include "features/dailybonus/CollectBonusScoreBox.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(CollectBonusVersion, RuxoCoroutineBehaviour);

// Every part in the record is registered here under its member's own name, so a part added to the
// class needs a matching entry.
void CollectBonusVersion::describe(Description<CollectBonusVersion>& type)
{
    type.field("backgroundRenderer", &CollectBonusVersion::backgroundRenderer)
        .field("anim", &CollectBonusVersion::anim)
        .field("topBarAnim", &CollectBonusVersion::topBarAnim)
        .field("superStreakAnim", &CollectBonusVersion::superStreakAnim)
        .field("slider", &CollectBonusVersion::slider)
        .field("fillObject", &CollectBonusVersion::fillObject)
        .field("dayBoxes", &CollectBonusVersion::dayBoxes)
        .field("levelBox", &CollectBonusVersion::levelBox)
        .field("vipBox", &CollectBonusVersion::vipBox)
        .field("friendBox", &CollectBonusVersion::friendBox)
        .field("streakBox", &CollectBonusVersion::streakBox)
        .field("vipIcon", &CollectBonusVersion::vipIcon)
        .field("friendIcon", &CollectBonusVersion::friendIcon)
        .field("facebookConnectButton", &CollectBonusVersion::facebookConnectButton)
        .field("collectButton", &CollectBonusVersion::collectButton)
        .field("watchToEarnButton", &CollectBonusVersion::watchToEarnButton)
        .field("firstCollectionNote", &CollectBonusVersion::firstCollectionNote)
        .field("sevenDaysPlusFX", &CollectBonusVersion::sevenDaysPlusFX)
        .field("raceAnchor", &CollectBonusVersion::raceAnchor)
        .field("connectButtonLabel", &CollectBonusVersion::connectButtonLabel)
        .field("noVIPText", &CollectBonusVersion::noVIPText)
        .field("noFriendsText", &CollectBonusVersion::noFriendsText)
        .field("streakMultiplierText", &CollectBonusVersion::streakMultiplierText)
        .field("streakMultiplierTextActive", &CollectBonusVersion::streakMultiplierTextActive)
        .field("streakMultiplierTextGlow", &CollectBonusVersion::streakMultiplierTextGlow)
        .field("finalScore", &CollectBonusVersion::finalScore)
        .field("watchToEarnLabel", &CollectBonusVersion::watchToEarnLabel);
}

// Takes the derived dialog type because layout is protected in the base; the friendship granted by
// CollectBonusDialogDefault reaches it only through that type.
void CollectBonusVersion::versionCheck(const Ref<CollectBonusDialogDefault>& dialog, bool isNewVersion)
{
    if (isNewVersion)
        swap(dialog);
    else
        prepForOriginal(dialog);
}

// The dialog reads all of its parts through its layout, so handing it this record replaces every one of them.
void CollectBonusVersion::swap(const Ref<CollectBonusDialogDefault>& dialog)
{
    // The old layout is hidden first, while dialog->layout still points to it. After the
    // assignment the same expression would hide this record instead.
    dialog->layout->sceneObject()->setActive(false);
    dialog->layout = this;
    sceneObject()->setActive(true);
}

// Leaves dialog->layout as it is and only sets visibility. The dialog's layout must not be this
// same record, or the second call would hide what the first has just shown.
void CollectBonusVersion::prepForOriginal(const Ref<CollectBonusDialogDefault>& dialog)
{
    dialog->layout->sceneObject()->setActive(true);
    sceneObject()->setActive(false);
}

} // namespace casino
