#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells the player that the big slice comes more often for a while, beside its machine, and counts the window down
/// until it ends.
class IncreaseBigSliceChanceMOTD : public DialogBase {
public:
    static void describe(Description<IncreaseBigSliceChanceMOTD>& type);

    static constexpr const char* DIALOG_KEY = "increase_big_slice_chance_motd";
    static constexpr const char* KINGDOM = "increased_big_slice_chance";
    static constexpr const char* HOT_STREAK_PATH = "misc_dialogs/mystery_gift_hot_streak.png";

    /// Shows nothing without a pinned mystery-gift machine of a lobby group, whose picture it needs.
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}
    void clickClose();
    void updateTimer();

    Ref<Renderer> hotStreakTexture;
    Ref<Renderer> gameTexture;
    Ref<RichText> timeLabel;
    bool shouldCloseOnExpiration = false;

protected:
    void update() override;
};

} // namespace casino
