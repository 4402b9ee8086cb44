#pragma once

#include "core/Prelude.h"
#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Asks a player who has picked a low age whether that was meant. It answers "underAge" or "overAge".
class AgeYoungDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "age_young";

    static void describe(Description<AgeYoungDialog>& type);

    static void showDialog(AnswerDelegate callback);
    void init() override;
    void clickYes();
    void clickNo();

private:
    Ref<RichText> messageLabel;
    Ref<RichText> underAgeLabel;
    Ref<RichText> overAgeLabel;
};

} // namespace casino
