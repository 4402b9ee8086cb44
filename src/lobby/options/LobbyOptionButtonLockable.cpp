/*
 * Writes the level that opens a machine on its tile and switches the lock and the sneak-preview
 * icon. Both setupLTL and refresh let the base work first and then go through
 * setFeatureUnlockLevel, which picks the number and passes it to setUnlockLevel for display.
 */
#include "lobby/options/LobbyOptionButtonLockable.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonLockable, LobbyOptionButtonActive);

void LobbyOptionButtonLockable::describe(Description<LobbyOptionButtonLockable>& type)
{
    type.field("unlockLockParent", &LobbyOptionButtonLockable::unlockLockParent)
        .field("unlockLevelSdfText", &LobbyOptionButtonLockable::unlockLevelSdfText)
        .field("unlockLevelLocalization", &LobbyOptionButtonLockable::unlockLevelLocalization);
}

void LobbyOptionButtonLockable::setupLTL(Shared<LobbyOption> forOption)
{
    if (!LikelyToLapse::instance())
        return;
    LobbyOptionButtonActive::setupLTL(forOption);
    setFeatureUnlockLevel();
}

void LobbyOptionButtonLockable::refresh()
{
    LobbyOptionButtonActive::refresh();
    setFeatureUnlockLevel();
}

void LobbyOptionButtonLockable::setFeatureUnlockLevel()
{
    // An unlocked machine passes 0; without a game the label and icons keep their last state.
    if (game())
        setUnlockLevel(game()->isUnlocked ? 0 : game()->unlockLevel());
}

// Reads game() unchecked, so a caller must make sure there is one, as setFeatureUnlockLevel does.
void LobbyOptionButtonLockable::setUnlockLevel(int level)
{
    const std::string number = CommonText::formatNumber(level);
    // Without a localization key the label shows the bare number.
    SafeSet::labelText(unlockLevelSdfText,
        unlockLevelLocalization.empty() ? number : Localize::textUpper(unlockLevelLocalization, number));
    SafeSet::sceneObjectActive(sneakPreviewIcon, game()->isSneakPreview);
    // A machine opened by an event still has isUnlocked false, so it needs its own test to lose
    // the lock.
    SafeSet::sceneObjectActive(unlockLockParent, !game()->isUnlocked && !game()->isComingSoon && !isOpenedByEvent());
}

// Not the same test as the lock icon's: it ignores coming-soon and events but heeds the player's
// unlock-all state.
bool LobbyOptionButtonLockable::isLocked() const
{
    return !game()->isUnlocked && !SlotsPlayer::instance()->isUnlockAllGames();
}

} // namespace casino
