#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class JSON;
class MultiProgressiveWinner;
class ProgressiveJackpot;

/// Under the top bar, tells whether the bet qualifies for the machine's jackpot, mystery gift or big slice.
class OverlayJackpotMystery : public Component {
public:
    static void describe(Description<OverlayJackpotMystery>& type);

    virtual void show();
    void hide();
    void hideTooltip();
    virtual void setQualifiedStatus();
    virtual void registerProgressiveLabels();
    void setMultiProgressiveElementsVisibility(bool isQualifiedVisible, bool isNonQualifiedVisible);
    void showMultiProgressiveWinner(const Shared<ProgressiveJackpot>& jp, const Shared<JSON>& jackpotData);
    /// The bet chooser writes the smallest bet that can win, which stays until the panel is shown again.
    void setMinBetText(const std::string& text);

    /// For a machine with a layout of its own.
    void adjustTransform(float x, float scale);
    void restoreTransform();
    void step();
    void setButtons(bool isEnabled);
    void clickIncreaseMysteryGiftChance();
    void clickIncreaseBigSliceChance();
    void bigSliceClicked();
    /// The jackpot's well, the mystery gift or the big slice, whichever shows; what else stands beside the title
    /// keeps clear of it.
    List<Ref<SceneObject>> shownParts() const;
    /// The tip under them that tells whether the bet plays for the prize, where it shows.
    List<Ref<SceneObject>> shownTips() const;

    bool isButtonsEnabled = true;

protected:
    void onCreate() override;

    virtual void setupJackpotString(bool qualified) = 0;

    static bool isQualified();
    void setTooltipKeys(const std::string& eligible, const std::string& notEligible);

    Ref<SceneObject> bigSliceQualifiedElements;
    Ref<SceneObject> bigSliceNonqualifiedElements;
    Ref<RichText> jackpotMysteryQualifiedSdfText;

private:
    Ref<SceneObject> jackpotParent;
    Ref<SceneObject> singleProgressiveParent;
    Ref<RichText> jackpotSdfText;
    Ref<SceneObject> jackpotQualifiedElements;
    Ref<SceneObject> jackpotNonqualifiedElements;
    Ref<Sprite> jackpotTickerGlow;

    Ref<SceneObject> multiProgressiveParent;
    List<Ref<RichText>> multiProgressiveQualifiedSdfTexts;
    List<Ref<RichText>> multiProgressiveNonqualifiedSdfTexts;
    List<Ref<SceneObject>> multiProgressiveQualifiedElements;
    List<Ref<SceneObject>> multiProgressiveNonqualifiedElements;
    List<Ref<MultiProgressiveWinner>> multiProgressiveWinners;

    Ref<SceneObject> mysteryGiftParent;
    Ref<SceneObject> increaseMysteryGiftChanceIcon;
    Ref<SceneObject> mysteryGiftQualifiedElements;
    Ref<SceneObject> mysteryGiftNonqualifiedElements;
    Ref<SceneObject> bigSliceParent;
    Ref<SceneObject> increaseBigSliceChanceIcon;

    Ref<SceneObject> jackpotTooltipQualified;
    Ref<SceneObject> jackpotTooltipNonqualified;
    Ref<RichText> jackpotMinBetSdfText;
    Ref<RichText> jackpotMysteryNonqualifiedSdfText;
    std::string jackpotLocalizationStringEligible;
    std::string jackpotLocalizationStringNotEligible;
    Vec3 origLocalPos;
    Vec3 origLocalScale;
};

} // namespace casino
