/*
 * Sets up a list cabinet with its deluxe topper and unlock level, leaving the lock itself to the
 * base class.
 */
#include "lobby/options/LobbyOptionButtonGeneric1X2.h"

#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonGeneric1X2, LobbyOptionButtonLockable);

void LobbyOptionButtonGeneric1X2::describe(Description<LobbyOptionButtonGeneric1X2>& type)
{
    type.field("deluxeTopper", &LobbyOptionButtonGeneric1X2::deluxeTopper);
}

void LobbyOptionButtonGeneric1X2::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonLockable::setup(newOption, newPage, width, height);
    SafeSet::sceneObjectActive(dynamicTextParent, false);
    // Set either way, so a reused cabinet loses the topper of its last machine.
    SafeSet::sceneObjectActive(deluxeTopper, game() && game()->isDeluxe);
    if (option->type == LobbyOption::Type::GAME)
        refresh();
}

void LobbyOptionButtonGeneric1X2::refresh()
{
    LobbyOptionButtonLockable::refresh();
    // A sneak preview shows its unlock level even when it is not locked; any other unlocked
    // machine passes 0.
    if (game())
        setUnlockLevel(isLocked() || game()->isSneakPreview ? game()->unlockLevel() : 0);
}

} // namespace casino
