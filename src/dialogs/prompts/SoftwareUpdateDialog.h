#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Asks the player to update the device's software, and opens the instructions.
class SoftwareUpdateDialog : public DialogBase {
public:
    static void describe(Description<SoftwareUpdateDialog>& type);

    static constexpr const char* BACKGROUND_TEXTURE_URL = "software_update/Kindle_Update_DialogBG.jpg";
    /// The stored count of showings.
    static constexpr const char* VIEW_COUNT_KEY = "softwareUpdateViewCount";

    static void showDialog(const std::string& motdKey = {});
    void init() override;
    void clickOkay();
    void clickClose();

    static inline std::string instructionUrl;
    /// The prompt is offered while the system's version is lower.
    static inline std::string minVersion;

private:
    Ref<Renderer> background;
    Ref<RichText> bodyMessage;
};

} // namespace casino
