#pragma once

#include "store/vip/LinkedVipConnectDialog.h"

namespace platform {
class ImageButton;
}

namespace casino {

/// The MVL e-mail entry, whose plain send button can be pressed once the entry can be sent.
class LinkedVipConnectDialogMVL : public LinkedVipConnectDialog {
public:
    static void describe(Description<LinkedVipConnectDialogMVL>& type);

    void init() override;
    void OnInputChanged() override;

    Ref<ImageButton> sendButton;
};

} // namespace casino
