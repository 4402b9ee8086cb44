/*
 * Declares one dialog as a base class and two variants, each of which overrides init, closeClicked
 * and visitVIP. The button references and the game key sit in the base, so both variants share
 * them, while each adds only the display fields of its own layout. Both click handlers are
 * virtual, so a call made through the base runs the variant's version.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class LobbyOption;
class LobbyOptionButtonActive;

/// Announces a machine whose free spins are doubled for VIPs, and leads to the VIP room.
class DoubleFreeSpinsMOTD : public DialogBase {
public:
    static void describe(Description<DoubleFreeSpinsMOTD>& type);

    // The {0} is a placeholder to be filled before the path is used.
    static constexpr const char* BACKGROUND_PATH_MVL = "double_free_spin/MOTD_doublefreespins_{0}.png";
    static constexpr const char* DIALOG_KEY = "doublespinvip";
    /// Where the last machine shown is kept, so that the next message can name another.
    static constexpr const char* LAST_SEEN_FIELD = "double_free_spins_last_seen";

    static void showDialog(const std::string& gameKey, const std::string& motdKey);

    void init() override;
    void close() override {}
    virtual void closeClicked(Shared<Dict> args);
    virtual void visitVIP(Shared<Dict> args);

    Ref<ButtonHandler> closeButton;
    Ref<ButtonHandler> playButton;
    std::string gameKey;

protected:
    void update() override;
    void onDestroy() override;

private:
    // Passes null because a back press carries no arguments, so every override of closeClicked
    // must accept a null Dict.
    void backClicked() { closeClicked(nullptr); }
};

class DoubleFreeSpinsMOTDMVL : public DoubleFreeSpinsMOTD {
public:
    static void describe(Description<DoubleFreeSpinsMOTDMVL>& type);

    void init() override;
    void closeClicked(Shared<Dict> args) override;
    void visitVIP(Shared<Dict> args) override;

    Ref<Renderer> backgroundRenderer;
};

class DoubleFreeSpinsMOTDJXT : public DoubleFreeSpinsMOTD {
public:
    static void describe(Description<DoubleFreeSpinsMOTDJXT>& type);

    void init() override;
    void closeClicked(Shared<Dict> args) override;
    void visitVIP(Shared<Dict> args) override;

    Ref<LobbyOptionButtonActive> centerGameRenderer;
    Ref<RichText> description;
    Shared<LobbyOption> option;

private:
    void count(const char* family, const char* genus) const;
};

} // namespace casino
