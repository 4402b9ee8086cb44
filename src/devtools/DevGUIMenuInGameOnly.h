#pragma once

#include "devtools/DevGUIMenu.h"
#include "platform/input/KeyCode.h"

#include <array>

namespace casino {

/// The developer panel's page for the machine being played: the forced-outcome keys, forced mystery gifts, fake
/// jackpot wins, the reel speed and the text of the last outcome.
class DevGUIMenuInGameOnly : public DevGUIMenu {
public:
    struct KeyButton {
        const char* character;
        KeyCode code;
    };

    /// The keys that force the machine's outcomes, in the page's rows.
    static constexpr KeyButton keyRows[4][5] = {
        {{"W", KeyCode::W}, {"Y", KeyCode::Y}, {"U", KeyCode::U}, {"I", KeyCode::I}, {"G", KeyCode::G}},
        {{"C", KeyCode::C}, {"B", KeyCode::B}, {"N", KeyCode::N}, {"M", KeyCode::M}, {nullptr, KeyCode::None}},
        {{"1", KeyCode::Alpha1}, {"2", KeyCode::Alpha2}, {"3", KeyCode::Alpha3}, {"4", KeyCode::Alpha4},
            {"5", KeyCode::Alpha5}},
        {{"6", KeyCode::Alpha6}, {"7", KeyCode::Alpha7}, {"8", KeyCode::Alpha8}, {"9", KeyCode::Alpha9},
            {"0", KeyCode::Alpha0}},
    };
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
