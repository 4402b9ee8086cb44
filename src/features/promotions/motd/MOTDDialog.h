#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;
class MOTDDialogData;
class SdfTextHyperLinker;

/// Shows a message of the day whose picture, texts and buttons all come from its record.
class MOTDDialog : public DialogBase {
public:
    static void describe(Description<MOTDDialog>& type);

    static constexpr const char* SKU_GAME_UNLOCK_NAME_FORMAT = "{0}_game_unlock_{1}";
    static constexpr const char* SKU_GAME_UNLOCK_PHYLUM_FORMAT = "{0}_game_unlock";

    static void showDialog(const Shared<MOTDDialogData>& myData);

    /// The message key of the game that the other edition's app unlocks, if one is on offer.
    static std::string getSkuGameUnlockName();
    static std::string getSkuGameUnlockPhylum();
    static void clearAllSeenDialogs();
    void init() override;
    void onFadeInComplete() override;
    void close() override;

protected:
    /// Fails the dialog with the message unless the condition holds.
    bool require(bool condition, const char* failure);

    /// An empty key hides the label and answers false.
    bool setLocLabel(const Ref<RichText>& label, const std::string& locKey, bool toUpper);

    /// Centres the first button when the message has no second.
    void arrangeButtons(const Ref<SceneObject>& first, const Ref<SceneObject>& second);
    bool hasAppearance(const std::string& flag) const;

    bool didInitFail = false;

private:
    void update() override;
    bool readData();
    bool fillTexts();
    bool previewGame();
    bool showUnlockedGame();
    bool showLockedGame();
    void countCrossPromotion(const char* genus) const;
    void choose(const char* answer, std::string action);
    void clickOption1();

    void clickOption2() { choose("2", action2String); }

    void clickClose();
    void hyperLinkClicked(std::string action);

    Ref<RichText> titleLabel;
    Ref<RichText> subheadingLabel;
    Ref<RichText> bodyTitleLabel;
    Ref<RichText> bodyMessageLabel;
    Ref<RichText> option1Label;
    Ref<RichText> option2Label;
    Ref<Renderer> background;
    Ref<SceneObject> closeButton;
    Ref<SdfTextHyperLinker> bodyHyperLinker;
    Ref<SceneObject> lockedGameParent;
    Ref<SceneObject> lockedGamePreviewParent;
    Ref<RichText> lockedGameLabel;
    Ref<RichText> unlockLevelLabel;
    Ref<RichText> previewLevelLabel;

    std::string action1String;
    std::string action2String;
    std::string dialogKey;
    std::string statName;
    Shared<LobbyGame> game;
    Shared<MOTDDialogData> myData;
};

} // namespace casino
