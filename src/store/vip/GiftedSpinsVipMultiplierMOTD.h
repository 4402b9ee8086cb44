#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class ButtonHandler;

/// Tells a VIP of the free spins that their level multiplies; either button claims them.
class GiftedSpinsVipMultiplierMOTD : public DialogBase {
public:
    static void describe(Description<GiftedSpinsVipMultiplierMOTD>& type);

    static constexpr const char* TYPE_KEY = "gifted_spins_vip_multiplier";
    static constexpr const char* KINGDOM = "gifted_spins_vip_tier";

    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}
    void playButtonDelegate(Shared<Dict> args);
    void closeDelegate(Shared<Dict> args);

    Ref<Sprite> VIPGem;
    Ref<ButtonHandler> playButton;
    Ref<ButtonHandler> closeButton;

protected:
    void onDestroy() override;

private:
    /// Both buttons claim the spins; only their counts differ.
    void claim(const char* family);
};

} // namespace casino
