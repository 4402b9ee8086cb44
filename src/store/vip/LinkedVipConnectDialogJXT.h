#pragma once

#include "store/vip/LinkedVipConnectDialog.h"

namespace platform {
class Renderer;
}

namespace casino {

class LinkedVipActionButton;

/// The e-mail entry with its background art and a send button that wakes up once the entry can be sent.
class LinkedVipConnectDialogJXT : public LinkedVipConnectDialog {
public:
    static void describe(Description<LinkedVipConnectDialogJXT>& type);

    void init() override;
    void OnInputChanged() override;

    Ref<Renderer> backgroundRenderer;
    Ref<LinkedVipActionButton> sendButton;
};

} // namespace casino
