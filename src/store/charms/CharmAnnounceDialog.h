#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Tells that won charms now wait in the inbox's gift chest, to be revealed there.
class CharmAnnounceDialog : public DialogBase {
public:
    static constexpr const char* BACKGROUND_PATH = "charm_announce_dialog/chest.png";

    static void describe(Description<CharmAnnounceDialog>& type);

    static void showDialog(const std::string& motdKey, bool isTestMode);

    void init() override;
    void close() override {}

    void acceptAndClose();
    void closeClicked();

    Ref<Renderer> backgroundRenderer;

protected:
    void update() override;
};

} // namespace casino
