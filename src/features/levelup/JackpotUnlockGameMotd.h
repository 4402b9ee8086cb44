#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// Tells that some jackpots can unlock a machine; its play button starts one of those jackpot machines at random.
class JackpotUnlockGameMotd : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "jackpot_unlock_game_motd";
    static constexpr const char* BACKGROUND_TEXTURE_FILEPATH = "progressive_jackpot/jackpot_unlock_game_dialogBG.png";

    static void describe(Description<JackpotUnlockGameMotd>& type);
    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}

    void playNowClicked();
    void clickClose();

    Ref<TextureWidget> backgroundTexture;

protected:
    void update() override;
};

} // namespace casino
