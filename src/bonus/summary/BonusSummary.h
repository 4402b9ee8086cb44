#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class Dict;

/// Reveals what a bonus has won: the base win, the bet multiplier and their product.
class BonusSummary : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "bonus_summary";

    static void describe(Description<BonusSummary>& type);

    static void showDialog(const Shared<Dict>& args);
    /// A bonus's summary shows once at its end: the template is let go then, unless a summary is still open, and is
    /// loaded again for the next bonus.
    static void releaseTemplate();
    static bool isUsingMultiplier();
    /// Whether this summary reveals the base win and the multiplier before the total: a bonus that paid nothing
    /// shows its 0 alone, with no bet multiplier over it, and one whose board showed its win at the bet shows that win
    /// alone, as the board last showed it.
    static bool showsMultiplier();
    void init() override;
    void closeClicked();
    void collectClicked();

    Ref<SceneObject> baseWinLabel;
    Ref<RichText> baseWinAmount;
    Ref<RichText> finalWinAmount;
    Ref<SceneObject> multiplierLabel;
    Ref<RichText> multiplierAmount;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> bonusWinLabel;
    Ref<TextureWidget> summaryIcon;
    /// The dialog's title, which congratulates the player unless the bonus paid nothing.
    Ref<RichText> titleLabel;
    /// Sparkles around the total, which celebrate a win and stay off over nothing.
    Ref<SceneObject> winSparkle;

protected:
    static bool hasGiftedVipMultiplier();
    void update() override;
    virtual Routine showResults() = 0;
    virtual Routine showResultsBase(List<Ref<SceneObject>> objectsToHideWithoutMultiplier);

private:
    void setAmounts();
    void showButtons(bool isShown);
    void loadSummaryIconCallback(std::string asset, Value loaded, Shared<Dict> data);
};

} // namespace casino
