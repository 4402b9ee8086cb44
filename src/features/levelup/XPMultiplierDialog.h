#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Announces a period in which spins earn several times the experience, with the time it has left, and tells the
/// server once the player has seen it.
class XPMultiplierDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "xp_multiplier";

    static void describe(Description<XPMultiplierDialog>& type);

    /// The name of a multiplier from 1 to 4; any other reads as plain experience.
    static std::string getMultiplierString(int multiplier, bool toUpper);
    static void showDialog();

    void init() override;
    void close() override;

    virtual void clickClose();

    Ref<RichText> multiplierLabel;
    Ref<RichText> timeLabel;

protected:
    void update() override;
};

} // namespace casino
