#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Explains the charm meter to a player who holds no charm yet.
class CharmMOTDDialog : public DialogBase {
public:
    static constexpr const char* CHARM_METER_PATH = "misc_dialogs/charm_meter_motd.png";

    static void describe(Description<CharmMOTDDialog>& type);

    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}

    void moreInfoClicked();
    void closeClicked();

    Ref<Renderer> meterRenderer;

protected:
    void update() override;
};

} // namespace casino
