#pragma once

#include "core/Prelude.h"

namespace platform {
class RichText;
}

namespace casino {

class DialogBase;
class GameTimerRange;

/// The countdown of a notice about a while of better chances. The label shows the time left while the window runs.
/// Once it ends, a notice that opened during it closes; one that opened outside it keeps its label and stays.
class ChanceNoticeTimer {
public:
    static void update(DialogBase& notice, const Ref<RichText>& timeLabel, bool isRunning,
        const Shared<GameTimerRange>& window, bool& shouldCloseOnExpiration);
};

} // namespace casino
