/*
 * Draws a developer page that moves the player's daily bonus to a chosen day or opens the collect
 * dialog on a stored reply. A day change is set on the local timer, sent to the server, and
 * followed by a dialog whose callback resets the game. Both actions close the panel so that the
 * dialog can be seen.
 */
#include "devtools/DevGUIMenuDailyBonus.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "dialogs/GenericDialog.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Resources.h"
#include "server/actions/CreditAction.h"

namespace casino {

namespace {

/// The server is told at once, and the game starts over once the tester has read why.
void moveToDay(int day)
{
    // The player and the timer are used unchecked here; the caller has already found both.
    SlotsPlayer::instance()->dailyBonusTimer->setDay(day);
    CreditAction::setTimerClaimDay(day);
    DevGUI::setIsActive(false);
    const Delegate<void(Shared<Dict>)> reset = [](Shared<Dict>) {
        Glb::resetGame("Changed daily bonus day on dev panel.");
    };
    GenericDialog::showDialog(
        Dict::create(D::TITLE, "SENT", D::MESSAGE,
            "The action has been sent. The game will restart to receive the benefits.", D::CALLBACK, reset),
        true);
}

void showTripleWheel()
{
    const std::optional<std::string> text = Resources::read(DevGUIMenuDailyBonus::TRIPLE_WHEEL_DATA);
    // Without the stored reply the error is logged and the panel stays open.
    if (!text) {
        logError(std::string("Could not find ") + DevGUIMenuDailyBonus::TRIPLE_WHEEL_DATA);
        return;
    }
    CollectBonusDialog::showDialog(JSON::parse(*text));
    DevGUI::setIsActive(false);
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuDailyBonus);

void DevGUIMenuDailyBonus::drawGuts()
{
    {
        const Gui::Row row;
        Gui::label("Daily Bonus");
    }
    {
        const Gui::Row row;
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        const Shared<DailyBonusGameTimer> timer = player ? player->dailyBonusTimer : nullptr;
        for (int day = 1; day <= DAY_COUNT; ++day) {
            // The button call stands first in the condition, so that all eight buttons are drawn
            // even without a player. A press then does nothing if there is no timer or the day is
            // already the current one.
            if (Gui::button(formatText("Day {0}", day)) && timer && day != timer->day())
                moveToDay(day);
        }
    }
    {
        const Gui::Row row;
        if (Gui::button("Daily Triple Wheel"))
            showTripleWheel();
    }
}

} // namespace casino
