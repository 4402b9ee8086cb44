#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The path to riches' message of the day: the theme's words and a strip that opens the board.
class PathToRichesMOTD : public DialogBase {
public:
    static void describe(Description<PathToRichesMOTD>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_motd";

    /// From the start-up messages it waits its turn; from the board it opens at once.
    static void showDialog(const std::string& motdKey, bool isStartup);
    static void setLocalizedTextWithDefaultKey(
        const Ref<RichText>& label, const std::string& themeTextKey, const std::string& defaultTextKey);

    void init() override;
    void close() override;
    void closeClicked();
    void clickHitTheStrip();

    static inline bool showingOnStartup = true;

protected:
    void update() override;

private:
    Ref<RichText> okBtnText;
    Ref<RichText> motdMessageText;
    std::string openMap = "PTROpenMap";
    std::string openMotdSound = "PTRMOTD";
};

} // namespace casino
