#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Asks the player to allow push notifications.
class SoftPromptDialog : public DialogBase {
public:
    static void describe(Description<SoftPromptDialog>& type);

    static void showDialog();
    void init() override;
    void clickOk();
    void clickClose();

protected:
    void update() override;

private:
    Ref<Renderer> imageRenderer;
};

} // namespace casino
