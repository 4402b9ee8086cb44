#pragma once

#include "features/dailybonus/ProgressiveSelectBetDialog.h"

namespace casino {

class LobbyOptionButtonMultiProgressive;
class LobbyOptionButtonProgressive;

/// The JXT edition's bet chooser, under the machine's own lobby tile.
class ProgressiveSelectBetDialogJXT : public ProgressiveSelectBetDialog {
public:
    static void describe(Description<ProgressiveSelectBetDialogJXT>& type);

    void initForSKU(Shared<ProgressiveJackpot> pj) override;

private:
    Ref<LobbyOptionButtonMultiProgressive> multiprogressiveCabinet;
    Ref<LobbyOptionButtonProgressive> progressiveCabinet;
};

} // namespace casino
