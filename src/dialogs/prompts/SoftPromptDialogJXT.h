#pragma once

#include "dialogs/prompts/SoftPromptDialog.h"

namespace casino {

/// The JXT edition's notification prompt, which counts how often it has been seen.
class SoftPromptDialogJXT : public SoftPromptDialog {
public:
    /// show() only runs when a covering dialog has gone, so the first showing is counted here.
    void init() override;
    void show() override;

private:
    static void countShowing();
};

} // namespace casino
