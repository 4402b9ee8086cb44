#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Offers a free game unlock for installing our other slot app.
class XPromoPQNSlotsUnlockDialog : public DialogBase {
public:
    static void describe(Description<XPromoPQNSlotsUnlockDialog>& type);

    static constexpr const char* BACKGROUND_TEXTURE_URL = "xpromo_game_unlock/Pqn_Slots_Xpromo_Panels.jpg";
    /// Stored: 1 or 0 for whether that app was installed at the first check, and -1 before it.
    static constexpr const char* INSTALLED_BEFORE_KEY = "hasPqnSlotsInstalledBeforeCheck";

    static bool shouldShowPromo();

    /// Shows the offer, or the thanks once the app is installed.
    static void checkPromo(bool forceShow);
    static void showDialog();

    static void resetStaticClassData() { didShowThisSession = false; }

    void init() override;
    void okClicked();
    void closeClicked();

    static inline bool didShowThisSession = false;

protected:
    void update() override;

private:
    static void count(const std::string& family);

    Ref<Renderer> ozBackground;
};

} // namespace casino
