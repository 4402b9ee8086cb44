#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class Texture;
} // namespace platform

namespace casino {

/// Shows the player a picture of the screen and, when they agree, uploads it to the address that the server gave for
/// it. The upload runs on the app's own runner, so it goes on after the dialog has gone; its outcome is only logged.
class ScreenshotDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "screenshot_dialog";
    static constexpr const char* CONTENT_TYPE = "application/octet-stream";

    static void describe(Description<ScreenshotDialog>& type);

    static void showDialog(const std::string& filename, const std::string& uploadUrl);
    static Routine loadAndPostScreenshot(std::string filename, std::string uploadUrl);
    static Routine uploadScreenshot(std::string url, Shared<Texture> texture);

    void init() override;
    void shareClicked();
    void closeClicked();

    Ref<Renderer> screenshotRenderer;
    Shared<Texture> shareTexture;
    std::string uploadUrl;
};

} // namespace casino
