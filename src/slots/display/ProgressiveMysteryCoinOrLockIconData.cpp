/*
 * Switches a bet's marker between a coin and a lock with a level number. Both methods set both
 * icons, so either can be called in any state and the last call decides what shows.
 */
#include "slots/display/ProgressiveMysteryCoinOrLockIconData.h"

#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveMysteryCoinOrLockIconData, RuxoCoroutineBehaviour);

void ProgressiveMysteryCoinOrLockIconData::describe(Description<ProgressiveMysteryCoinOrLockIconData>& type)
{
    type.field("coinIcon", &ProgressiveMysteryCoinOrLockIconData::coinIcon)
        .field("lockIcon", &ProgressiveMysteryCoinOrLockIconData::lockIcon)
        .field("unlockLevelText", &ProgressiveMysteryCoinOrLockIconData::unlockLevelText);
}

void ProgressiveMysteryCoinOrLockIconData::showCoinIcon()
{
    SafeSet::sceneObjectActive(lockIcon, false);
    SafeSet::sceneObjectActive(coinIcon, true);
}

// The number is written only here; showCoinIcon leaves the old text as it was and hides the lock.
void ProgressiveMysteryCoinOrLockIconData::showLockIcon(int unlockLevel)
{
    SafeSet::sceneObjectActive(lockIcon, true);
    SafeSet::sceneObjectActive(coinIcon, false);
    SafeSet::labelText(unlockLevelText, CommonText::formatNumber(unlockLevel));
}

} // namespace casino
