#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Announces the deluxe machines, with the first of them, and leads to the VIP room.
class DeluxeGamesMOTD : public DialogBase {
public:
    static void describe(Description<DeluxeGamesMOTD>& type);

    static constexpr const char* TYPE_KEY = "deluxe_games_motd";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/deluxe_games/Deluxe_Games_MOTD_BG.png";

    /// Shows nothing while there is no deluxe machine.
    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}
    void visitClicked();
    void closeClicked();

    Ref<Renderer> background;
    Ref<Renderer> gameIcon;

protected:
    void update() override;
};

} // namespace casino
