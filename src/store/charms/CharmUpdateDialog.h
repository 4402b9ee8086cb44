#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class JSON;

/// Tells the player of charms that the server has granted once. However it is closed, the grant is accepted.
class CharmUpdateDialog : public DialogBase {
public:
    static void describe(Description<CharmUpdateDialog>& type);

    static void showDialog(const Shared<JSON>& data);

    void init() override;
    void close() override {}

    void tryClicked();
    void closeClicked();
    void acceptAndClose();

    Shared<JSON> data;

protected:
    void update() override;
};

} // namespace casino
