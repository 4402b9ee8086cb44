/*
 * Plays a big slice gift whose result is known before the first tap: coins are picked, the wheel
 * spins and a summary leads to the close. setUp checks the outcome and the paytable and fills the
 * lists of picks, coins and wedges that the later steps index into, so a failed check ends the
 * dialog before those steps run. After the transition, an accepted tap starts revealChoicePick,
 * which either changes the bet or the wheel and waits for another tap, or hands over to spinWheel.
 * From there the coroutines lead on to showSummary without further input.
 */
#include "store/mysterygift/bigslice/BigSliceDialog.h"

#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickemButtonShakerMaster.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonRenderer.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/Sharing.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Grid.h"
#include "slots/data/SlotAction.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"
#include "store/mysterygift/bigslice/BigSliceWedge.h"
#include "store/mysterygift/common/BlinkingAmount.h"
#include "store/mysterygift/common/GiftFireball.h"
#include "store/mysterygift/common/GiftWin.h"
#include "store/mysterygift/common/UnchosenReveals.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

// The big slice times its fireballs and reveals as every gift does.
static_assert(BigSliceDialog::MULTIPLIER_FLY_TIME == GiftFireball::FLY_TIME);
static_assert(BigSliceDialog::FIREBALL_EXPLOSION_DELAY == GiftFireball::EXPLOSION_TIME);
static_assert(BigSliceDialog::TIME_BETWEEN_CHOICE_REVEALS == UnchosenReveals::TIME_BETWEEN_REVEALS);

REGISTER_COMPONENT(BigSliceDialog, GiftDialogBase);
REGISTER_RESET(BigSliceDialog);

void BigSliceDialog::describe(Description<BigSliceDialog>& type)
{
    type.field("transitionAnimator", &BigSliceDialog::transitionAnimator)
        .field("gamePanelMain", &BigSliceDialog::gamePanelMain)
        .field("gamePanelForeground", &BigSliceDialog::gamePanelForeground)
        .field("backgroundRenderer", &BigSliceDialog::backgroundRenderer)
        .field("summaryBackgroundRenderer", &BigSliceDialog::summaryBackgroundRenderer)
        .field("wheelRenderer", &BigSliceDialog::wheelRenderer)
        .field("headerLabelSizer", &BigSliceDialog::headerLabelSizer)
        .field("headerLabel", &BigSliceDialog::headerLabel)
        .field("pickemChoiceTemplate", &BigSliceDialog::pickemChoiceTemplate)
        .field("pickemGrid", &BigSliceDialog::pickemGrid)
        .field("closeButton", &BigSliceDialog::closeButton)
        .field("bigSliceUpgradeTemplate", &BigSliceDialog::bigSliceUpgradeTemplate)
        .field("pickemShaker", &BigSliceDialog::pickemShaker)
        .field("wheelButtonCollider", &BigSliceDialog::wheelButtonCollider)
        .field("wheelWedgeLabels", &BigSliceDialog::wheelWedgeLabels)
        .field("plusOneAnimation", &BigSliceDialog::plusOneAnimation)
        .field("wheelSpinParticles", &BigSliceDialog::wheelSpinParticles)
        .method("choiceClicked", &BigSliceDialog::choiceClicked)
        .method("shareClicked", &BigSliceDialog::shareClicked)
        .method("closeClicked", &BigSliceDialog::closeClicked);
}

void BigSliceDialog::showDialog(const Shared<JSON>& outcomeJSON)
{
    const Shared<Dict> args = Dict::create(D::CUSTOM_INPUT, outcomeJSON, D::SHOW_IMMEDIATELY, true);
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, TEXTURE_PATHS, args, false, false);
}

void BigSliceDialog::resetStaticClassData()
{
    // The flag is static and outlives the dialog object, so a reset has to clear it as well as
    // close.
    isShowing = false;
}

void BigSliceDialog::init()
{
    isShowing = true;
    trackStat("secret_wheel_game", "", "view");

    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // Without a running machine the bet is 0, and the labels and the win are worked out from that.
    baseBetAmount = game ? game->betAmount() : 0;
    setBetLabels();
    bottomMultiplierLabel->setText("");
    bottomWinAmountLabel->setText("");
    const bool canShare = SlotsPlayer::isFacebookUser() || Sharing::isAvailable();
    collectButtonLabel->setText(Localize::textUpper(canShare ? "collect_amp_share" : "collect"));

    mapDownloadedTextures();
    transitionAnimator->sceneObject()->setActive(false);
    gamePanelMain->sceneObject()->setActive(false);
    summaryParent->setActive(false);
    wheelButtonCollider->setEnabled(false);

    // The panels are already hidden and the textures mapped at this point. The transition sound
    // comes after the check, so a gift that fails makes no sound of its own.
    if (const std::optional<std::string> error = setUp()) {
        failSetUp(*error);
        return;
    }
    startTransitionAudio();
}

// Returns the reason for a failure, or nothing once all is ready. Lists may already be partly
// filled when a later check fails, so the caller has to stop at an error and not play on.
std::optional<std::string> BigSliceDialog::setUp()
{
    const Shared<JSON> outcome = dialogArgs->getWithDefault<Shared<JSON>>(D::CUSTOM_INPUT, nullptr);
    const List<Shared<JSON>> rounds = outcome ? outcome->getJsonArray("rounds") : List<Shared<JSON>>{};
    if (rounds.count() < 2)
        return "Didn't find 2 rounds in the big slice mystery gift outcome.";

    pickemsSelected = rounds[0]->getJsonArray("selected");
    pickemsUnselected = rounds[0]->getJsonArray("unselected");
    // The round ends on the spin pick, so picks that never reach one would run past the end of the list.
    const auto isSpinPick = [](const Shared<JSON>& pick) {
        return pick->getInt("multiplier") < 1 && pick->getJsonArray("modifiers").empty();
    };
    // With a doubling, a modifier and a spin pick, currentPickemIndex runs through 0, 1 and 2, and
    // the spin pick then leaves the touch flag off, so index 3 is never read.
    if (pickemsSelected.empty() || !isSpinPick(pickemsSelected.back()))
        return "The big slice's selected picks don't end on a spin pick.";

    // The template serves as the first coin, which is why the loop starts at 1. Three selected and
    // five unselected picks make seven clones and eight coins; after three taps, five coins are
    // left for the five unselected picks.
    pickemChoices = {pickemChoiceTemplate};
    const Ref<SceneObject> templateObject = pickemChoiceTemplate->sceneObject();
    for (int i = 1; i < pickemsSelected.count() + pickemsUnselected.count(); ++i) {
        const Ref<SceneObject> clone =
            Widgets::addChild(templateObject->transform()->parent()->sceneObject(), templateObject);
        const Ref<BigSlicePickemChoice> choice = clone->component<BigSlicePickemChoice>();
        pickemChoices.push_back(choice);
        pickemShaker->addAnimator(choice->animator);
    }
    if (pickemGrid)
        pickemGrid->reposition();
    unrevealedChoices = pickemChoices;

    // The optional result tells a missing array from an empty one. A missing array fails here,
    // while an empty one goes on to assignWinningSlices, which then sets nothing.
    const std::optional<List<Shared<JSON>>> wheelSelected = rounds[1]->getJsonArray("selected", true);
    if (!wheelSelected)
        return R"(No "selected" array found in round 2 of big slice outcome data.)";
    assignWinningSlices(*wheelSelected);

    const std::string name = outcome->getString("bonus_game_pay_table");
    const Shared<JSON> payTable = BonusGamePaytable::findPaytable(BonusGamePaytable::BASE_BONUS, name);
    const List<Shared<JSON>> payRounds = payTable ? payTable->getJsonArray("rounds") : List<Shared<JSON>>{};
    if (payRounds.count() < 2)
        return "Didn't find 2 rounds in the " + name + " bonus game paytable.";
    const List<Shared<JSON>> wins = payRounds[1]->getJsonArray("wins");
    // Wins, ids and labels share one index from here on. With twelve wins and ten labels, index 10
    // would have no label to write to.
    if (wins.count() != wheelWedgeLabels.count())
        return "The number of wheel wedges doesn't match the number of wins in the " + name
            + " paytable for big slice.";
    for (int index = 0; index < wins.count(); ++index) {
        const std::string id = wins[index]->getString("id");
        // The id is stored before initWedge is called because addBigSlice finds its wedge by
        // searching this list.
        wheelWedgeIds.push_back(id);
        initWedge(id, wins[index]->getLong("credits"), index);
    }
    // The wheel would turn onto no wedge, and its multiplier would be none of the wheel's.
    if (wedgeIndexOf(wheelWinId) < 0)
        return "The big slice's wheel stops on " + wheelWinId + ", which is no wedge of the " + name + " paytable.";
    return std::nullopt;
}

void BigSliceDialog::failSetUp(const std::string& error)
{
    // Nothing of the outcome can be trusted, so nothing is paid; the dialog gets out of the machine's way.
    logError(error);
    // Set before the close is requested, so that onFadeInComplete, should it still come, does not
    // start the game.
    setUpFailed = true;
    Dialog::close(this);
}

void BigSliceDialog::close()
{
    isShowing = false;
    // A gift left before its summary is never paid, and its event must not stand in for the next bonus's.
    if (!hasShownSummary && BonusGamePresenter::HasBonusGameIdentifier())
        BonusGamePresenter::NextBonusGameIdentifier();
}

void BigSliceDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (!setUpFailed)
        StartCoroutine(fadeInAfterTransition());
}

void BigSliceDialog::startTransitionAudio()
{
    Audio::play(AUDIO_TRANSITION_START);
}

// The win's credits are a multiplier here, not an amount, and count as 1 when absent. An empty
// list leaves both fields as they were, and setUp's later wedge lookup then decides whether
// wheelWinId is acceptable.
void BigSliceDialog::assignWinningSlices(const List<Shared<JSON>>& wheelSelected)
{
    if (wheelSelected.empty())
        return;
    wheelWinId = wheelSelected[0]->getString("win_id");
    multiplier = wheelSelected[0]->getLong("credits", 1);
}

void BigSliceDialog::mapDownloadedTextures()
{
    // These indices must match the order of TEXTURE_PATHS, which showDialog passes for download.
    downloadedTextureToRenderer(wheelRenderer, 0);
    downloadedTextureToRenderer(backgroundRenderer, 1);
    downloadedTextureToRenderer(summaryBackgroundRenderer, 2);
}

// A win of exactly the default big slice value gets the big wedge placed over its slot, without
// the upgrade clip and header because the last argument is false. Other values are written on the
// label already there.
void BigSliceDialog::initWedge(const std::string& wedgeId, int64_t wedgeValue, int index)
{
    if (wedgeValue == BIG_SLICE_DEFAULT_MULTIPLIER)
        StartCoroutine(addBigSlice(wedgeValue, wedgeId, false));
    else
        setWedgeMultiplier(index, wedgeValue);
}

int BigSliceDialog::wedgeIndexOf(const std::string& wedgeId) const
{
    return wheelWedgeIds.indexOf(wedgeId);
}

// Needs a valid index: wedgeIndexOf gives a negative one for an unknown id, so callers that start
// from an id test for that first. The text goes to the label now in the list, which for a big
// slice is the one inside its clone.
void BigSliceDialog::setWedgeMultiplier(int wedgeIndex, int64_t multValue)
{
    wheelWedgeLabels[wedgeIndex]->setText(CommonText::makeVertical(Localize::text("{0}X", multValue)));
}

void BigSliceDialog::setHeaderText(const std::string& text)
{
    headerLabel->setText(text);
    if (headerLabelSizer)
        StartCoroutine(CommonEffects::throb(headerLabelSizer, 1.5f, 0.5f));
}

void BigSliceDialog::updateGameFade(float alpha)
{
    gamePanelMain->setAlpha(alpha);
    gamePanelForeground->setAlpha(alpha);
    CommonRenderer::alphaRenderer(backgroundRenderer, alpha);
    // The coins are faded one by one besides the panels. A coin with a Renderer is faded through
    // it, and the Widget is tried just for a coin without one.
    for (const Ref<BigSlicePickemChoice>& choice : pickemChoices) {
        if (!choice || !choice->coin)
            continue;
        if (const Ref<Renderer> renderer = choice->coin->component<Renderer>())
            CommonRenderer::alphaRenderer(renderer, alpha);
        else if (const Ref<Widget> widget = choice->coin->component<Widget>())
            widget->setAlpha(alpha);
    }
}

Routine BigSliceDialog::fadeInAfterTransition()
{
    logInfo("starting transition at " + std::to_string(Time::realTime()));
    transitionAnimator->sceneObject()->setActive(true);
    // The animator gets two frames to enter its clip before the length is read, since the wait
    // below is derived from it.
    co_yield nextFrame;
    co_yield nextFrame;
    const float length = transitionAnimator->currentLength();
    logInfo("transition anim: " + std::to_string(length) + ", overlap: " + std::to_string(GAME_FADE_OVERLAP));
    // The game starts to appear before the transition is over. A clip of 3 seconds with an overlap
    // of 0.5 would start the fade after 2.5 seconds.
    co_yield WaitSeconds{length - GAME_FADE_OVERLAP};

    Audio::play(AUDIO_BACKGROUND_MUSIC);
    Audio::play(AUDIO_TRANSITION_END);
    // Alpha goes to 0 before the panel is switched on; the other order could show the game at full
    // strength before the tween takes over.
    updateGameFade(0);
    gamePanelMain->sceneObject()->setActive(true);
    Tween::value(sceneObject(), 0.0f, 1.0f, Delegate<void(float)>{this, &BigSliceDialog::updateGameFade},
        {.time = GAME_FADE_IN_TIME});
    co_yield WaitSeconds{1.0f};
    // Taps are ignored up to this point, so no coin can be picked while the game is still fading
    // in.
    isWaitingForTouch = true;
}

void BigSliceDialog::choiceClicked(Ref<SceneObject> go)
{
    if (isWaitingForTouch)
        StartCoroutine(revealChoicePick(go));
}

Routine BigSliceDialog::revealChoicePick(Ref<SceneObject> go)
{
    // Cleared before the first wait, so a second tap during the reveal is turned away in
    // choiceClicked and cannot use up another pick.
    isWaitingForTouch = false;
    Audio::play(AUDIO_COIN_PICK);
    pickemShaker->setDisableShaking(true);
    if (const Ref<TouchArea> collider = go->component<TouchArea>())
        collider->setEnabled(false);
    const Ref<BigSlicePickemChoice> choice = go->component<BigSlicePickemChoice>();
    // The coin must leave this list, or revealAllChoices could later open it a second time with an
    // unselected pick.
    unrevealedChoices.remove(choice);
    pickemShaker->removeAnimator(choice->animator);

    // The server's picks come in its order, whichever coin is tapped.
    const Shared<JSON> pick = pickemsSelected[currentPickemIndex++];
    const int pickMultiplier = pick->getInt("multiplier");
    // The new multiplier replaces the one held: picks of 2 and then 4 leave 4, not 8. It is set
    // before the fireball flies, because setBetLabels runs on landing.
    if (pickMultiplier >= 1)
        betMultiplier = pickMultiplier;
    co_yield StartCoroutine(choice->pick(pick));

    bool picksAgain = true;
    const List<Shared<JSON>> modifiers = pick->getJsonArray("modifiers");
    // The order of the cases matters. A pick with a multiplier of 1 or more is treated as a bet
    // pick even if it also has modifiers, and a pick with neither is the spin.
    if (pickMultiplier >= 1) {
        Audio::play(AUDIO_REVEAL_DOUBLE_BET);
        co_yield StartCoroutine(flyFireball(fireball, sparkleExplosion, go->transform(),
            bottomTotalBetLabel->transform(), GenericDelegate{this, &BigSliceDialog::setBetLabels}));
        setHeaderText(Localize::textUpper("wager_doubled"));
    } else if (!modifiers.empty()) {
        // Each modifier is awaited, so its animation and label changes finish before the next one
        // begins.
        for (int i = 0; i < modifiers.count(); ++i)
            co_yield StartCoroutine(modifyWheel(modifiers[i]));
    } else {
        picksAgain = false;
        Audio::play(AUDIO_REVEAL_SPIN);
        co_yield StartCoroutine(revealAllChoices());
        Audio::play(AUDIO_PRE_SPIN);
        wheelButtonCollider->setEnabled(true);
        setHeaderText(Localize::textUpper("good_luck"));
        // Started without waiting for it: the wheel runs on by itself while this routine ends and
        // leaves touch switched off.
        StartCoroutine(spinWheel());
    }
    // Picking opens again only now, after the reveal and its effects have played out.
    isWaitingForTouch = picksAgain;
    if (picksAgain)
        pickemShaker->setDisableShaking(false);
}

Routine BigSliceDialog::modifyWheel(Shared<JSON> modJSON)
{
    const std::string key = modJSON->getString("key_name");
    const List<Shared<JSON>> winModifiers = modJSON->getJsonArray("win_modifiers");
    // A big slice replaces one wedge, so just the first entry is read. Keys matched by neither
    // branch leave the wheel unchanged.
    if (key == "big_slice" || key == "big_slice_new_one") {
        if (winModifiers.empty())
            logError("The big slice modifier " + key + " names no wedge.");
        else
            co_yield StartCoroutine(addBigSlice(
                winModifiers[0]->getLong("credits_after_replace"), winModifiers[0]->getString("win_id"), true));
    } else if (key == "plus_1_all" || key == "plus_1_even_new_one" || key == "plus_1_odd_new_one"
        || key == "double_up") {
        co_yield StartCoroutine(upgradeAllSlices(winModifiers));
    }

    // upgradeAllSlices has already set the header for all slices, and these three keys then
    // replace it with their own. plus_1_all has no case here and keeps the general text.
    if (key == "plus_1_even_new_one")
        setHeaderText(Localize::textUpper("secret_wheel_gold_slices_plus_{0}", CommonText::formatNumber(1)));
    else if (key == "plus_1_odd_new_one")
        setHeaderText(Localize::textUpper("secret_wheel_copper_slices_plus_{0}", CommonText::formatNumber(1)));
    else if (key == "double_up")
        setHeaderText(Localize::textUpper("secret_wheel_double_up_slices"));
}

Routine BigSliceDialog::upgradeAllSlices(List<Shared<JSON>> modifiers)
{
    plusOneAnimation->play("Plus 1");
    Audio::play(AUDIO_PLUS_ONE_ALL_WEDGES);
    co_yield nextFrame;
    float length = plusOneAnimation->currentLength();
    // The length can still read 0 just after play, and dividing that up would run all the upgrades
    // together, so the routine waits until a length is reported.
    while (length == 0) {
        co_yield nextFrame;
        length = plusOneAnimation->currentLength();
    }
    // Spreads the upgrades over the clip: 2 seconds and eight modifiers give 0.25 seconds each. An
    // empty list gives 0 and avoids the division by zero.
    const float eachDelay = modifiers.empty() ? 0 : length / static_cast<float>(modifiers.count());
    co_yield WaitSeconds{DELAY_BETWEEN_PLUS_1_ANIM_AND_BOOST};
    for (int i = 0; i < modifiers.count(); ++i) {
        co_yield WaitSeconds{eachDelay};
        const std::string id = modifiers[i]->getString("win_id");
        const int index = wedgeIndexOf(id);
        if (index < 0) {
            logError("The big slice's upgrade names the wedge " + id + ", which the wheel doesn't have.");
            // The rest of the wheel is still upgraded; an unknown wedge costs its share of the
            // delay and nothing more.
            continue;
        }
        setWedgeMultiplier(index, modifiers[i]->getLong("credits_after_add"));
        playWedgeMultiplierAudio();
    }
    setHeaderText(Localize::textUpper("all_slices_plus_{0}", CommonText::formatNumber(1)));
}

// The id is taken by value because the coroutine goes on after its first wait, when a string owned
// by the caller may be gone.
Routine BigSliceDialog::addBigSlice(int64_t wedgeValue, std::string wedgeId, bool isUpgrade)
{
    Audio::play(AUDIO_REVEAL_BIG_SLICE);
    const int index = wedgeIndexOf(wedgeId);
    if (index < 0) {
        logError("The big slice names the wedge " + wedgeId + ", which the wheel doesn't have.");
        co_return;
    }
    const Ref<SceneObject> clone =
        Widgets::addChild(wheelWedgeLabels[index]->transform()->parent()->sceneObject(), bigSliceUpgradeTemplate);
    Vec3 position = clone->transform()->localPosition();
    // Just the depth comes from the template; x and y stay as they are once the clone hangs beside
    // the old label.
    position.z = bigSliceUpgradeTemplate->transform()->localPosition().z;
    clone->transform()->setLocalPosition(position);
    clone->setActive(true);
    co_yield nextFrame;

    const Ref<BigSliceWedge> wedge = clone->component<BigSliceWedge>();
    if (!wedge) {
        logError("big slice wedgeScript is null: " + clone->name());
        co_return;
    }
    // From here on the list points to the clone's own label, so the value below and any later
    // upgrade show on the big slice, and the win's fireball starts from it.
    wheelWedgeLabels[index] = wedge->label;
    setWedgeMultiplier(index, wedgeValue);
    const Ref<Animator> animator = clone->component<Animator>();
    // Kept under the wedge's index so that playBigSliceWinFx can find the animator if the wheel
    // stops there.
    bigSliceAnimators[index] = animator;
    if (isUpgrade) {
        animator->play("Big Slice Upgrade");
        co_yield nextFrame;
        co_yield WaitSeconds{animator->currentLength()};
        setHeaderText(Localize::textUpper("big_slice_added"));
    }
}

Routine BigSliceDialog::revealAllChoices()
{
    pickemShaker->setDisableShaking(true);
    co_yield StartCoroutine(UnchosenReveals::run(this,
        {.count = pickemsUnselected.count(),
            .reveal = {this, &BigSliceDialog::revealNextChoice},
            .sound = AUDIO_REVEAL_UNCHOSEN,
            .tooManyWarning = "Found more mystery gift reveals than gifts to reveal them with."}));
}

// Gives the first coin still closed the unselected pick at this index, and returns false once no
// coin is left. The coin's touch area is switched off so that it no longer takes taps.
bool BigSliceDialog::revealNextChoice(int index)
{
    if (unrevealedChoices.empty())
        return false;
    const Ref<BigSlicePickemChoice> choice = unrevealedChoices.takeAt(0);
    if (const Ref<TouchArea> collider = choice->sceneObject()->component<TouchArea>())
        collider->setEnabled(false);
    choice->reveal(pickemsUnselected[index]);
    return true;
}

Routine BigSliceDialog::spinWheel()
{
    isWaitingForTouch = false;
    wheelSpinParticles->setActive(true);
    Audio::playMusic(AUDIO_WHEEL_MUSIC, 2.0f, 0, false);

    const int winIndex = wedgeIndexOf(wheelWinId);
    const float degreesPerSlice = 360.0f / static_cast<float>(wheelWedgeLabels.count());
    // The stopping angle follows from the wedge's position in the paytable: with twelve wedges a
    // slice is 30 degrees, so index 3 stops at 90. setUp has made sure that the winning id has an
    // index.
    const float finalDegrees = degreesPerSlice * static_cast<float>(winIndex);
    const auto spinner = makeShared<WheelSpinner>(
        wheelSpin, finalDegrees, Delegate<void()>{}, false, WheelMotion::USUAL_DECELERATION, 0, true, false);
    co_yield StartCoroutine(spinner->waitToStop());
    Audio::stopSound(Audio::findPlayingAudio(AUDIO_WHEEL_DECELERATE), 0.3f);

    co_yield StartCoroutine(playBigSliceWinFx(winIndex));
    co_yield StartCoroutine(playParticleFx(winIndex));
    // The rollup runs in showWin, which the landing fireball starts on its own, so there is no
    // routine to await here and the time it takes is waited out instead.
    co_yield WaitSeconds{TOTAL_AMOUNT_ROLLUP_TIME + DELAY_BEFORE_SUMMARY};
    co_yield StartCoroutine(showSummary());
}

Routine BigSliceDialog::playPreSpinWheelFx()
{
    co_yield nextFrame;
}

Routine BigSliceDialog::playBigSliceWinFx(int winIndex)
{
    // The choice goes by the multiplier won, not by the wedge's look. A win below the default big
    // slice value gets the plain stop sound and no widening.
    if (multiplier < BIG_SLICE_DEFAULT_MULTIPLIER) {
        Audio::play(AUDIO_WHEEL_STOP);
        co_return;
    }
    Audio::play(AUDIO_WHEEL_STOP_BIG_SLICE);
    // A wedge can reach the big value without a clone having been placed on it, so a missing
    // animator is expected and just skips the clip.
    if (const Ref<Animator>* animator = bigSliceAnimators.find(winIndex)) {
        (*animator)->play("Big Slice Widen");
        co_yield nextFrame;
        co_yield WaitSeconds{(*animator)->currentLength()};
    }
}

Routine BigSliceDialog::playParticleFx(int srcIndex)
{
    co_yield StartCoroutine(flyFireball(fireball, sparkleExplosion, wheelWedgeLabels[srcIndex]->transform(),
        bottomMultiplierLabel->transform(), GenericDelegate{this, &BigSliceDialog::setMultiplierLabel}));
}

// This is no coroutine itself: it fills in the dialog's sounds and returns the routine of
// GiftFireball for the caller to start.
Routine BigSliceDialog::flyFireball(Ref<Particles> fireball, Ref<Particles> sparkleExplosion, Ref<Transform> from,
    Ref<Transform> to, GenericDelegate explodeCallback)
{
    return GiftFireball::fly({.fireball = fireball,
        .sparkleExplosion = sparkleExplosion,
        .from = from,
        .to = to,
        .startSound = AUDIO_FIREBALL_START,
        .landSound = AUDIO_FIREBALL_LAND,
        .explodeCallback = explodeCallback});
}

// The fireball's callback cannot wait, so it only starts showWin, which then runs beside the
// caller.
void BigSliceDialog::setMultiplierLabel()
{
    StartCoroutine(showWin());
}

Routine BigSliceDialog::showWin()
{
    if (summaryMultiplierLabel)
        summaryMultiplierLabel->setText(Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    bottomMultiplierLabel->setText(CommonText::formatNumber(multiplier));
    // A big slice adds nothing of its own: its multiplier is the one the wheel's result carries.
    totalWin = GiftWin::total(baseBetAmount, betMultiplier, multiplier);
    if (summaryWinAmountLabel)
        summaryWinAmountLabel->setText(CreditsEconomy::convertCredits(totalWin, true));

    // totalWin and the summary labels are complete before this wait; only the counting up in the
    // bottom bar is delayed.
    co_yield WaitSeconds{DELAY_BEFORE_ROLLUP};
    Audio::play(AUDIO_ROLLUP);
    co_yield StartCoroutine(SlotUtils::rollup(
        0, totalWin, bottomWinAmountLabel, false, TOTAL_AMOUNT_ROLLUP_TIME, true, true, {}, {}, true));
    Audio::play(AUDIO_ROLLUP_END);
}

Routine BigSliceDialog::showSummary()
{
    Audio::play(AUDIO_SUMMARY);
    // Set before the identifier is taken, since close would otherwise take the next one too, and
    // that one belongs to another bonus.
    hasShownSummary = true;
    if (BonusGamePresenter::HasBonusGameIdentifier())
        reportSummarySeen(BonusGamePresenter::NextBonusGameIdentifier());
    else
        logWarning("Not sure how we got to a big slice summary screen without an eventID. Maybe the server didn't "
                   "send it down earlier?");

    gamePanelMain->sceneObject()->setActive(false);
    collectButton->setActive(false);
    closeButton->setActive(false);
    summaryParent->setActive(true);

    const List<Ref<RichText>> values = {summaryTotalBetLabel, summaryMultiplierLabel, summaryWinAmountLabel};
    // The total bet label decides between two kinds of summary. With it, the three values appear
    // one by one, SUMMARY_DELAY apart; without it, the summary stands complete at once and nothing
    // blinks at the end.
    if (summaryTotalBetLabel) {
        for (const Ref<RichText>& value : values)
            value->sceneObject()->setActive(false);
        for (int i = 0; i < values.count(); ++i) {
            co_yield WaitSeconds{SUMMARY_DELAY};
            if (const std::string sound = Audio::soundMap(AUDIO_SUMMARY_REVEAL); !sound.empty())
                Audio::play(sound);
            values[i]->sceneObject()->setActive(true);
        }
    }
    collectButton->setActive(!Sharing::isAvailable());
    // Offered again only after the last value is shown, so the summary cannot be left through this
    // button halfway through the reveal.
    closeButton->setActive(true);

    if (!summaryTotalBetLabel)
        co_return;
    co_yield StartCoroutine(BlinkingAmount::blink(summaryWinAmountLabel));
}

void BigSliceDialog::shareClicked()
{
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayBonus("mystery_gift_2", totalWin);
    creditAndClose();
}

void BigSliceDialog::closeClicked()
{
    trackStat("share_secret_wheel_win", "close", "click");
    creditAndClose();
}

void BigSliceDialog::creditAndClose()
{
    // A second tap while the dialog slides out must not pay again.
    if (hasCredited)
        return;
    hasCredited = true;
    // The server pays the gift when it hears of the summary, and its reply says so: only the balance shown moves.
    creditWin("big slice", false);
    Dialog::close(this);
    // The gift played its own music over the machine's, so the machine's is started again,
    // provided that a machine is still there.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->playBgMusic();
}

} // namespace casino
