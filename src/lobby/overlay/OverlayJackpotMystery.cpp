/*
 * Shows the prize that the current machine offers and whether the wager is large enough to play
 * for it. show() opens the part that the spin panel's flags select and fills in the texts, then
 * setQualifiedStatus() switches between the qualified and nonqualified looks, and hide() closes
 * everything. Subclasses choose the tooltip texts through setTooltipKeys() and may replace one in
 * setupJackpotString(). Showing and judging the wager rely on the current game, the spin panel
 * and, for the wager, the running slot game.
 */
#include "lobby/overlay/OverlayJackpotMystery.h"

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/MultiProgressiveWinner.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/rewards/IncreaseBigSliceChanceMOTD.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(OverlayJackpotMystery, Component);

void OverlayJackpotMystery::describe(Description<OverlayJackpotMystery>& type)
{
    type.method("clickIncreaseMysteryGiftChance", &OverlayJackpotMystery::clickIncreaseMysteryGiftChance)
        .method("clickIncreaseBigSliceChance", &OverlayJackpotMystery::clickIncreaseBigSliceChance)
        .method("bigSliceClicked", &OverlayJackpotMystery::bigSliceClicked)
        .field("bigSliceQualifiedElements", &OverlayJackpotMystery::bigSliceQualifiedElements)
        .field("bigSliceNonqualifiedElements", &OverlayJackpotMystery::bigSliceNonqualifiedElements)
        .field("jackpotMysteryQualifiedSdfText", &OverlayJackpotMystery::jackpotMysteryQualifiedSdfText)
        .field("jackpotParent", &OverlayJackpotMystery::jackpotParent)
        .field("singleProgressiveParent", &OverlayJackpotMystery::singleProgressiveParent)
        .field("jackpotSdfText", &OverlayJackpotMystery::jackpotSdfText)
        .field("jackpotQualifiedElements", &OverlayJackpotMystery::jackpotQualifiedElements)
        .field("jackpotNonqualifiedElements", &OverlayJackpotMystery::jackpotNonqualifiedElements)
        .field("jackpotTickerGlow", &OverlayJackpotMystery::jackpotTickerGlow)
        .field("multiProgressiveParent", &OverlayJackpotMystery::multiProgressiveParent)
        .field("multiProgressiveQualifiedSdfTexts", &OverlayJackpotMystery::multiProgressiveQualifiedSdfTexts)
        .field("multiProgressiveNonqualifiedSdfTexts", &OverlayJackpotMystery::multiProgressiveNonqualifiedSdfTexts)
        .field("multiProgressiveQualifiedElements", &OverlayJackpotMystery::multiProgressiveQualifiedElements)
        .field("multiProgressiveNonqualifiedElements", &OverlayJackpotMystery::multiProgressiveNonqualifiedElements)
        .field("multiProgressiveWinners", &OverlayJackpotMystery::multiProgressiveWinners)
        .field("mysteryGiftParent", &OverlayJackpotMystery::mysteryGiftParent)
        .field("increaseMysteryGiftChanceIcon", &OverlayJackpotMystery::increaseMysteryGiftChanceIcon)
        .field("mysteryGiftQualifiedElements", &OverlayJackpotMystery::mysteryGiftQualifiedElements)
        .field("mysteryGiftNonqualifiedElements", &OverlayJackpotMystery::mysteryGiftNonqualifiedElements)
        .field("bigSliceParent", &OverlayJackpotMystery::bigSliceParent)
        .field("increaseBigSliceChanceIcon", &OverlayJackpotMystery::increaseBigSliceChanceIcon)
        .field("jackpotTooltipQualified", &OverlayJackpotMystery::jackpotTooltipQualified)
        .field("jackpotTooltipNonqualified", &OverlayJackpotMystery::jackpotTooltipNonqualified)
        .field("jackpotMinBetSdfText", &OverlayJackpotMystery::jackpotMinBetSdfText)
        .field("jackpotMysteryNonqualifiedSdfText", &OverlayJackpotMystery::jackpotMysteryNonqualifiedSdfText);
}

// Opens the panel for the current machine. The spin panel's flags must be settled before this
// call, since they decide both which part opens and whether jackpot labels are registered. It does
// not choose between the qualified and nonqualified looks; setQualifiedStatus() does that.
void OverlayJackpotMystery::show()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    jackpotParent->setActive(panel->shouldShowJackpot);
    mysteryGiftParent->setActive(panel->shouldShowMysteryGift);
    // The big slice part is optional in a template, unlike the two above, so it goes through the
    // null-tolerant helper.
    SafeSet::sceneObjectActive(bigSliceParent, panel->shouldShowBigSlice);
    jackpotMinBetSdfText->setText(Localize::textUpper(
        "min_bet_{0}", CreditsEconomy::convertCredits(GameState::game()->specialGameMinQualifyingAmount(), true)));
    // The keys must have been stored by setTooltipKeys() before this point, which is why a
    // subclass sets them first and calls this method afterwards.
    jackpotMysteryQualifiedSdfText->setText(Localize::text(jackpotLocalizationStringEligible));
    jackpotMysteryNonqualifiedSdfText->setText(Localize::text(jackpotLocalizationStringNotEligible));
    registerProgressiveLabels();
}

void OverlayJackpotMystery::setMinBetText(const std::string& text)
{
    SafeSet::labelText(jackpotMinBetSdfText, text);
}

void OverlayJackpotMystery::hide()
{
    for (const Ref<SceneObject>& part : {jackpotParent, mysteryGiftParent, bigSliceParent})
        SafeSet::sceneObjectActive(part, false);
    hideTooltip();
}

void OverlayJackpotMystery::hideTooltip()
{
    SafeSet::sceneObjectActive(jackpotTooltipQualified, false, true);
    SafeSet::sceneObjectActive(jackpotTooltipNonqualified, false, true);
}

// Compares the wager with the minimum and switches the visible part and its tooltip to match. Call
// it again after each change of wager, because nothing here watches the wager.
void OverlayJackpotMystery::setQualifiedStatus()
{
    const bool qualified = isQualified();
    const auto showLook = [qualified](const Ref<SceneObject>& yes, const Ref<SceneObject>& no) {
        SafeSet::sceneObjectActive(yes, qualified);
        SafeSet::sceneObjectActive(no, !qualified);
    };
    // The sound plays on each call, even when the answer is the same as last time.
    Audio::play(qualified ? "WildInWinningPayline" : "windowscreen0");

    const Shared<LobbyGame> game = GameState::game();
    // A jackpot takes precedence over the gift type, so a machine that shows one never reaches the
    // gift branches.
    if (SpinPanel::instance()->shouldShowJackpot) {
        const bool isMulti = game->isMultiProgressive;
        multiProgressiveParent->setActive(isMulti);
        singleProgressiveParent->setActive(!isMulti);
        // All four looks are set each time so that none is left over from the previous machine.
        // With several jackpots and a wager too low, this call gets false and true, and both
        // single jackpot looks below go off.
        setMultiProgressiveElementsVisibility(isMulti && qualified, isMulti && !qualified);
        jackpotQualifiedElements->setActive(!isMulti && qualified);
        jackpotNonqualifiedElements->setActive(!isMulti && !qualified);
    } else if (game->mysteryGiftType == LobbyGame::MysteryGiftType::BIG_SLICE) {
        SafeSet::sceneObjectActive(increaseBigSliceChanceIcon, MysteryGift::isIncreasedBigSliceChance());
        showLook(bigSliceQualifiedElements, bigSliceNonqualifiedElements);
    } else if (game->mysteryGiftType == LobbyGame::MysteryGiftType::MYSTERY_GIFT) {
        increaseMysteryGiftChanceIcon->setActive(MysteryGift::isIncreasedMysteryGiftChance());
        showLook(mysteryGiftQualifiedElements, mysteryGiftNonqualifiedElements);
    }
    // Exactly one of the two tips is switched on here, and it stays until hideTooltip() or hide()
    // is called.
    showLook(jackpotTooltipQualified, jackpotTooltipNonqualified);
    // The subclass comes last so that its text has the final word over the one written by show().
    setupJackpotString(qualified);
}

// Hands the labels to the jackpots, which supply the amounts. Without a jackpot on show there is
// nothing to register.
void OverlayJackpotMystery::registerProgressiveLabels()
{
    const Shared<LobbyGame> game = GameState::game();
    if (!SpinPanel::instance()->shouldShowJackpot)
        return;
    // A machine with a single jackpot uses the first entry of its list, so that list must not be
    // empty.
    if (!game->isMultiProgressive)
        return game->progressiveJackpots[0]->registerLabel(jackpotSdfText);
    // Both sets are registered, since a change of wager swaps one for the other without
    // registering again.
    game->registerMultiProgressiveLabels(multiProgressiveQualifiedSdfTexts, false);
    game->registerMultiProgressiveLabels(multiProgressiveNonqualifiedSdfTexts, false);
}

// The two flags are independent: false for both hides the whole group, as happens for a machine
// with a single jackpot.
void OverlayJackpotMystery::setMultiProgressiveElementsVisibility(bool isQualifiedVisible, bool isNonQualifiedVisible)
{
    SafeSet::sceneObjectListActive(multiProgressiveQualifiedElements, isQualifiedVisible);
    SafeSet::sceneObjectListActive(multiProgressiveNonqualifiedElements, isNonQualifiedVisible);
}

void OverlayJackpotMystery::showMultiProgressiveWinner(
    const Shared<ProgressiveJackpot>& jp, const Shared<JSON>& jackpotData)
{
    // The jackpot's position in its game's list picks the winner box, so the boxes in the template
    // must follow the same order. The third jackpot, at index 2, opens the third box. The jackpot
    // has to be in that list, and there must be a box for its position.
    multiProgressiveWinners[jp->game->progressiveJackpots.indexOf(jp)]->init(jp, jackpotData);
}

// Moves the panel sideways and scales its width and height alike; its depth scale stays 1. The
// scale replaces the earlier one, so repeated calls do not add up.
void OverlayJackpotMystery::adjustTransform(float x, float scale)
{
    CommonTransform::setX(transform(), x);
    transform()->setLocalScale({scale, scale, 1});
}

// Returns to the place and scale that onCreate() recorded, however many adjustments came between.
void OverlayJackpotMystery::restoreTransform()
{
    transform()->setLocalPosition(origLocalPos);
    transform()->setLocalScale(origLocalScale);
}

void OverlayJackpotMystery::step()
{
    // Overlay steps this panel outside of any machine too, when there may be no spin panel; the
    // glow is animated only for a jackpot.
    if (SpinPanel::instance() && SpinPanel::instance()->shouldShowJackpot)
        jackpotTickerGlow->setAlpha(CommonEffects::pulsateBetween(0, 1, 2, 0));
}

void OverlayJackpotMystery::setButtons(bool isEnabled)
{
    // The flag keeps the last state asked for, so others can read it without looking at the touch
    // areas.
    isButtonsEnabled = isEnabled;
    // The touch area is switched rather than the object, so the icon stays visible while it cannot
    // be tapped.
    increaseMysteryGiftChanceIcon->component<TouchArea>()->setEnabled(isEnabled);
    if (bigSliceParent)
        bigSliceParent->component<TouchArea>()->setEnabled(isEnabled);
}

void OverlayJackpotMystery::clickIncreaseMysteryGiftChance()
{
    IncreaseMysteryGiftChanceMOTD::showDialog();
}

void OverlayJackpotMystery::clickIncreaseBigSliceChance()
{
    IncreaseBigSliceChanceMOTD::showDialog();
}

void OverlayJackpotMystery::bigSliceClicked()
{
    MOTDFramework::showMOTD("motd_big_slice");
}

List<Ref<SceneObject>> OverlayJackpotMystery::shownParts() const
{
    List<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& part : {jackpotParent, mysteryGiftParent, bigSliceParent}) {
        // An absent part is skipped, so the list holds no nulls and may be empty.
        if (part && part->isActive())
            shown.push_back(part);
    }
    return shown;
}

List<Ref<SceneObject>> OverlayJackpotMystery::shownTips() const
{
    List<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& tip : {jackpotTooltipQualified, jackpotTooltipNonqualified}) {
        if (tip && tip->isActive())
            shown.push_back(tip);
    }
    return shown;
}

// The resting place is recorded before adjustTransform() can change it. The panel then starts
// hidden and waits for show().
void OverlayJackpotMystery::onCreate()
{
    origLocalPos = transform()->localPosition();
    origLocalScale = transform()->localScale();
    hide();
}

bool OverlayJackpotMystery::isQualified()
{
    // A wager equal to the minimum qualifies: with a minimum of 500, 500 is enough and 499 is not.
    // Both the slot game and the current game must exist.
    return SlotBaseGame::instance()->currentWager >= GameState::game()->specialGameMinQualifyingAmount();
}

// Only stores the keys. The labels change at the next show(), which looks up the texts.
void OverlayJackpotMystery::setTooltipKeys(const std::string& eligible, const std::string& notEligible)
{
    jackpotLocalizationStringEligible = eligible;
    jackpotLocalizationStringNotEligible = notEligible;
}

} // namespace casino
