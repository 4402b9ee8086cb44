#pragma once

#include "dialogs/Dialog.h"

namespace casino {

/// One row of the dialog table: the template that a dialog is made from, and how it slides in and out.
class DialogType : public Counted {
public:
    static constexpr const char* DIALOG_TEMPLATE_ROOT_PATH = "Templates/Dialogs/";
    static constexpr const char* BUNDLED_TEMPLATE_ROOT_PATH = "Features/";

    /// Reads the row and enters the type into the table, unless its key is taken.
    explicit DialogType(const Shared<JSON>& row);

    /// Loads the table, once for the run of the app.
    static void populateAll();
    /// Logs an error for an unknown key. The skin plays no part.
    static Shared<DialogType> find(const std::string& keyName, const std::string& skinName = {});
    static bool exists(const std::string& keyName);

    const std::string& keyName() const { return key; }
    bool isPurchaseDialog() const { return leadsToPurchase; }
    bool isBundled() const { return bundled; }
    /// Whether its words are the machine's that is played, as a bonus's summary is, and so name its symbols by their
    /// emoji and show its drawings of them. The rest keep their stock emoji: the buy page's crown is no machine's.
    bool showsMachineWords() const { return machineWords; }
    /// Whether it opens by itself as the lobby comes up, as a message of the day, an entry's prompt or a feature's
    /// welcome does, and carries nothing that the player has won, bought or levelled up to: a start or a return shows
    /// one such at most.
    bool isArrivalPrompt() const { return arrivalPrompt; }
    std::string resourcePath() const;
    /// Loaded on first use. Empty, with a logged error, when that fails.
    Ref<SceneObject> dialogTemplate();
    bool hasTemplate() const { return static_cast<bool>(_template); }
    /// Lets go of the template, and of what it was read from, to be loaded again when the dialog is next made. For a
    /// dialog that comes seldom, once nothing shows it.
    void releaseTemplate();
    /// Fills the path's placeholder, so the first theme holds for the rest of the run.
    void setThemePath(const std::string& skinName);
    /// The same with the arguments' D::THEME, if they have one.
    void applyTheme(const Shared<Dict>& args);

    float getAnimInTime() const { return hasCustomAnim ? animInTime : Dialog::animInTime; }
    float getAnimOutTime() const { return hasCustomAnim ? animOutTime : Dialog::animOutTime; }
    Dialog::AnimPos getAnimInPos() const { return hasCustomAnim ? animInPos : Dialog::animInPos; }
    Dialog::AnimPos getAnimOutPos() const { return hasCustomAnim ? animOutPos : Dialog::animOutPos; }
    Dialog::AnimScale getAnimInScale() const { return hasCustomAnim ? animInScale : Dialog::animInScale; }
    Dialog::AnimScale getAnimOutScale() const { return hasCustomAnim ? animOutScale : Dialog::animOutScale; }
    Dialog::AnimEase getAnimInEase() const { return hasCustomAnim ? animInEase : Dialog::animInEase; }
    Dialog::AnimEase getAnimOutEase() const { return hasCustomAnim ? animOutEase : Dialog::animOutEase; }

    static Dialog::AnimPos getAnimPosFromText(const std::string& text);
    static Dialog::AnimScale getAnimScaleFromText(const std::string& text);
    static Dialog::AnimEase getAnimEaseFromText(const std::string& text);

    static inline OrderedMap<std::string, Shared<DialogType>> all;

    bool hasCustomAnim = false;
    float animInTime = 0.25f;
    float animOutTime = 0.25f;
    Dialog::AnimPos animInPos = Dialog::AnimPos::TOP;
    Dialog::AnimPos animOutPos = Dialog::AnimPos::BOTTOM;
    Dialog::AnimScale animInScale = Dialog::AnimScale::FULL;
    Dialog::AnimScale animOutScale = Dialog::AnimScale::FULL;
    Dialog::AnimEase animInEase = Dialog::AnimEase::BACK;
    Dialog::AnimEase animOutEase = Dialog::AnimEase::BACK;
    std::string templatePath;

private:
    void readAnimation(const JSON& animation);

    Ref<SceneObject> _template;
    std::string key;
    bool leadsToPurchase = false;
    bool bundled = false;
    bool machineWords = false;
    bool arrivalPrompt = false;
};

} // namespace casino
