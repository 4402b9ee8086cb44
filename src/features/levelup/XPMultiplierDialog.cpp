/*
 * Announces the current experience multiplier and counts down its time. The multiplier is read
 * once in init(), while update() follows the player's timer each frame and closes the dialog when
 * it runs out. Seeing the dialog is reported to the server from close(), not from the click
 * handler.
 */
#include "features/levelup/XPMultiplierDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/PlayerAction.h"

#include <array>

namespace casino {

REGISTER_COMPONENT(XPMultiplierDialog, DialogBase);

namespace {

// Indexed directly by the multiplier, so slot 0 is only a filler.
constexpr std::array<const char*, 5> multiplierStrings = {"", "xp", "double_xp", "triple_xp", "quadruple_xp"};

void count(const std::string& phylum, const std::string& klass)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, "double_xp", phylum, klass, "", "", 1);
}

} // namespace

void XPMultiplierDialog::describe(Description<XPMultiplierDialog>& type)
{
    type.field("multiplierLabel", &XPMultiplierDialog::multiplierLabel)
        .field("timeLabel", &XPMultiplierDialog::timeLabel)
        .method("clickClose", &XPMultiplierDialog::clickClose);
}

std::string XPMultiplierDialog::getMultiplierString(int multiplier, bool toUpper)
{
    // A multiplier of 3 gives "triple_xp", while 0 or 7 falls back to "xp". The upper bound has to
    // change together with the table, or the index could run past its end.
    const char* key = multiplier >= 1 && multiplier <= 4 ? multiplierStrings[multiplier] : multiplierStrings[1];
    const std::string text = Localize::text(key);
    return toUpper ? Localize::toUpper(text) : text;
}

void XPMultiplierDialog::showDialog()
{
    ToDoList::addDialog(DIALOG_TYPE, nullptr, false);
}

void XPMultiplierDialog::init()
{
    multiplierLabel->setText(getMultiplierString(SlotsPlayer::instance()->xpMultiplier, true));
    Audio::play("WoW_spin_wheel");
    count("view", "");
}

void XPMultiplierDialog::update()
{
    const Shared<GameTimer>& timer = SlotsPlayer::instance()->xpMultiplierTimer;
    const Held<Dialog> dialogs = Dialog::instance();
    if (!timer || timer->isExpired()) {
        // An expired timer closes the dialog only when no opening or closing is in progress;
        // otherwise the next frame tries again. This also keeps close from being requested again
        // while one is under way.
        if (dialogs && !dialogs->isOpening && !dialogs->isClosing) {
            timeLabel->setText(CommonText::secondsFormatted(0));
            Dialog::close(this);
        }
    } else {
        timeLabel->setText(timer->timeRemainingFormatted());
    }
    // clickClose() is virtual, so the back button reaches a derived class's version too, such as
    // the one in XPMultiplierDialogJXT that first destroys its meter copy.
    AndroidUtil::checkBackButton(GenericDelegate{this, &XPMultiplierDialog::clickClose}, TRACK_COUNTER, "xp_multiplier",
        "back", StatsManager::getGameTheme(), StatsManager::getGameName(), "back");
}

void XPMultiplierDialog::clickClose()
{
    Dialog::close(this);
    count("click", "");
}

void XPMultiplierDialog::close()
{
    count("", "close");
    PlayerAction::seeXPMultiplierDialog();
}

} // namespace casino
