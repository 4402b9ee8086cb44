#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// The base of the small announcements: a downloaded picture behind the controls, the message reported seen as it
/// opens, and the device's back key to leave.
class NoticeDialog : public DialogBase {
public:
    static void describe(Description<NoticeDialog>& type);

    void close() override {}

    /// The close control and the back key. Counts nothing unless a notice says otherwise.
    virtual void closeClicked();

    Ref<Renderer> backgroundRenderer;

protected:
    /// Puts that downloaded texture behind the controls and reports the message of `D::MOTD_KEY` seen.
    void showNotice(int backgroundIndex = 0);
    void update() override;
};

} // namespace casino
