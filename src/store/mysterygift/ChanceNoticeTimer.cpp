#include "store/mysterygift/ChanceNoticeTimer.h"

#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "platform/text/RichText.h"

namespace casino {

void ChanceNoticeTimer::update(DialogBase& notice, const Ref<RichText>& timeLabel, bool isRunning,
    const Shared<GameTimerRange>& window, bool& shouldCloseOnExpiration)
{
    if (isRunning) {
        if (timeLabel && window)
            timeLabel->setText(window->timeRemainingFormatted());
    } else if (shouldCloseOnExpiration) {
        // Once is enough: the dialog goes at the end of its fade.
        shouldCloseOnExpiration = false;
        Dialog::close(&notice);
    }
}

} // namespace casino
