#pragma once

#include "devtools/DevGUIMenu.h"
#include "platform/input/KeyCode.h"

#include <array>

namespace casino {

/// The developer panel's page for the machine being played: the forced-outcome keys, forced mystery gifts, fake
/// jackpot wins, the reel speed and the text of the last outcome.
class DevGUIMenuInGameOnly : public DevGUIMenu {
public:
    static inline const std::array<std::string, 4> mysteryGiftForcedOutcomeKeyStrings{";", "'", ",", "."};
    static constexpr std::array<KeyCode, 4> mysteryGiftForcedOutcomeKeyCodes{
        KeyCode::Semicolon, KeyCode::Quote, KeyCode::Comma, KeyCode::Period};

    /// Written by the base game with every outcome while debug mode is on.
    static inline std::string slotOutcomeString;

    void gameKeyButton(const std::string& character, KeyCode keyCode);
    void handleEmailClick();
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;

private:
    void drawKeyRows();
    void drawMysteryGiftRows();
    void drawJackpotRow();
    void drawSpeedAndOutcome();
};

} // namespace casino
