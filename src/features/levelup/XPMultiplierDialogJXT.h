#pragma once

#include "features/levelup/XPMultiplierDialog.h"

namespace casino {

class XPUIState;

/// The JXT edition's announcement, which shows a live copy of the meter's multiplier look inside the dialog.
class XPMultiplierDialogJXT : public XPMultiplierDialog {
public:
    static void describe(Description<XPMultiplierDialogJXT>& type);

    void onFadeInComplete() override;
    void resolutionChangeHandler() override;
    void clickClose() override;

    Ref<XPUIState> stateUI;

protected:
    void update() override;

private:
    Routine createMeterCopy();
};

} // namespace casino
