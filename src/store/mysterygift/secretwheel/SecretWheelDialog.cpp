/*
 * Puts the secret wheel on top of BigSliceDialog by overriding steps of its flow. Building a wedge
 * records its script in wheelWedgeScripts, which addBigSlice later uses to turn that wedge divine.
 * assignWinningSlices decides whether there is a storm, and the opening, the win effects and the
 * share text depend on the isStormActive and stormWinId it leaves behind. At the end showSummary
 * runs the base summary and then the celebration, while the share handlers either credit and close
 * or keep the dialog open.
 */
#include "store/mysterygift/secretwheel/SecretWheelDialog.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/Sharing.h"
#include "features/friends/SharingButtons.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"
#include "store/mysterygift/secretwheel/SecretWheelWedge.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(SecretWheelDialog, BigSliceDialog);

void SecretWheelDialog::describe(Description<SecretWheelDialog>& type)
{
    // The quoted names are the keys under which these members are registered, so a renamed key has
    // to change wherever it is used too. wheelWedgeScripts, stormWinId and isStormActive are left
    // out because they are filled while the dialog runs.
    type.field("secretWedgeTemplate", &SecretWheelDialog::secretWedgeTemplate)
        .field("celebrationParent", &SecretWheelDialog::celebrationParent)
        .field("coinsplosion", &SecretWheelDialog::coinsplosion)
        .field("sparkles", &SecretWheelDialog::sparkles)
        .field("subheaderLabelSizer", &SecretWheelDialog::subheaderLabelSizer)
        .field("leftVinegette", &SecretWheelDialog::leftVinegette)
        .field("rightVinegette", &SecretWheelDialog::rightVinegette)
        .field("topVinegette", &SecretWheelDialog::topVinegette)
        .field("bottomVinegette", &SecretWheelDialog::bottomVinegette)
        .field("stormFireball", &SecretWheelDialog::stormFireball)
        .field("stormSparkleExplosion", &SecretWheelDialog::stormSparkleExplosion)
        .field("stormWheelFxAnimator", &SecretWheelDialog::stormWheelFxAnimator)
        .field("wheelAnimator", &SecretWheelDialog::wheelAnimator)
        .field("domeRenderer", &SecretWheelDialog::domeRenderer)
        .field("logoRenderer", &SecretWheelDialog::logoRenderer)
        .field("logoBannerRenderer", &SecretWheelDialog::logoBannerRenderer)
        .field("youWonBannerRenderer", &SecretWheelDialog::youWonBannerRenderer)
        .field("domeFadeObjects", &SecretWheelDialog::domeFadeObjects)
        .field("backGroundFadeObjects", &SecretWheelDialog::backGroundFadeObjects)
        .field("logo", &SecretWheelDialog::logo)
        .field("logoSummaryParent", &SecretWheelDialog::logoSummaryParent)
        .field("logoStorm", &SecretWheelDialog::logoStorm)
        .field("shareButtons", &SecretWheelDialog::shareButtons)
        .method("facebookButtonClick", &SecretWheelDialog::facebookButtonClick)
        .method("nativeShareButtonClick", &SecretWheelDialog::nativeShareButtonClick);
}

void SecretWheelDialog::init()
{
    // The storm itself comes with the outcome; the experiment only says whether one may come.
    logInfo(ExperimentWrapper::IncreaseBigSliceChance::isInExperiment() ? "Secret Wheel Storm is active"
                                                                        : "Secret Wheel Storm is NOT active");
    // The base goes first because the steps below work on what it sets up. If it reports
    // setUpFailed, the coins, screen edges and share row are left untouched.
    BigSliceDialog::init();
    if (setUpFailed)
        return;
    // These two are written like constants but are variables. Setting them after the base init
    // means that it cannot overwrite them.
    TOTAL_AMOUNT_ROLLUP_TIME = 4.5f;
    DELAY_BEFORE_SUMMARY = 2.0f;
    adjustVinegette();
    layOutCoins();
    // The third callback is left empty, so this dialog handles two kinds of share click.
    shareButtons->init({this, &SecretWheelDialog::facebookButtonClick},
        {this, &SecretWheelDialog::nativeShareButtonClick}, SharingButtons::Click{});
}

void SecretWheelDialog::adjustVinegette()
{
    // Positions count from the middle of the screen: at a width of 2000 the side sprites go to x
    // -1000 and 1000, and the top and bottom ones get an x scale of 2000. That scale spans the
    // screen if the sprite is one unit wide. The other coordinates keep their template values.
    const float width = WidgetExt::effectiveScreenWidth();
    const auto placeAt = [](const Ref<Sprite>& sprite, float x) {
        Vec3 position = sprite->transform()->localPosition();
        position.x = x;
        sprite->transform()->setLocalPosition(position);
    };
    placeAt(leftVinegette, -width / 2);
    placeAt(rightVinegette, width / 2);
    for (const Ref<Sprite>& edge : {topVinegette, bottomVinegette}) {
        Vec3 scale = edge->transform()->localScale();
        scale.x = width;
        edge->transform()->setLocalScale(scale);
    }
}

void SecretWheelDialog::layOutCoins()
{
    // Rows of two, each shifted right of the one above down to the middle row, and left again below it.
    const int count = pickemsSelected.count() + pickemsUnselected.count();
    // With 6 coins half is 3. Row one sits at x 0 and 265, y 0; row two starts at i 2, which is
    // within half, so it shifts by 55 to 55 and 320, y -230; row three starts at i 4, past half,
    // and shifts back to 0 and 265, y -460.
    const int half = count / 2;
    float x = 0;
    float y = 0;
    // The second test stops the layout at the last coin object when the outcome lists more picks
    // than there are objects.
    for (int i = 0; i < count && i < pickemChoices.count(); ++i) {
        if (i % 2 == 1) {
            x += COIN_OFFSET_X;
        } else if (i >= 2) {
            y += COIN_OFFSET_Y;
            // This undoes the step to the right made by the odd coin before, so the stagger is
            // measured from the start of the previous row.
            x -= COIN_OFFSET_X;
            x += i <= half ? COIN_STAGGER_X : -COIN_STAGGER_X;
        }
        pickemChoices[i]->transform()->setLocalPosition({x, y, 0});
    }
}

void SecretWheelDialog::startTransitionAudio()
{
    // The flag is false until assignWinningSlices finds a second result, so that method has to run
    // before this one for the storm sound to be chosen.
    if (isStormActive)
        BigSliceDialog::startTransitionAudio();
    else
        Audio::play(AUDIO_TRANSITION_START_NO_STORM);
}

void SecretWheelDialog::assignWinningSlices(const List<Shared<JSON>>& wheelSelected)
{
    // The base handles the list first, so the ids and the sum set below are the ones that stay.
    BigSliceDialog::assignWinningSlices(wheelSelected);
    if (wheelSelected.count() >= 2) {
        // The storm strikes the first result's wedge, the wheel stops on the second's, and both are paid.
        isStormActive = true;
        // With two results the order matters: entry 0 gives the storm's wedge and entry 1 the
        // wheel's stop. The second one's credits are added to the multiplier the base left, so a 3
        // already there and 5 credits make 8. Entries after the second are not read here.
        stormWinId = wheelSelected[0]->getString("win_id");
        wheelWinId = wheelSelected[1]->getString("win_id");
        multiplier += wheelSelected[1]->getLong("credits");
    }
    // Set in both cases, so the storm logo is hidden when there is a single result.
    logoStorm->setActive(isStormActive);
}

void SecretWheelDialog::trackStat(const std::string& kingdom, const std::string& family, const std::string& genus)
{
    // Without a running game the stat is filed under "lobby" instead of a game name.
    const std::string klass = GameState::game() ? StatsManager::getGameName() : "lobby";
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, kingdom, StatsManager::getGameTheme(), klass, family, genus, 1);
}

void SecretWheelDialog::mapDownloadedTextures()
{
    // Each renderer is tied to a fixed position in the downloaded textures, so the textures have
    // to be requested in this same order, from background to banner.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(domeRenderer, 1);
    downloadedTextureToRenderer(logoRenderer, 2);
    downloadedTextureToRenderer(logoBannerRenderer, 3);
    downloadedTextureToRenderer(youWonBannerRenderer, 4);
}

void SecretWheelDialog::initWedge(const std::string& wedgeId, int64_t wedgeValue, int index)
{
    // The clone has to exist before the base runs, because addSlice replaces
    // wheelWedgeLabels[index] and the base should find the new label there.
    addSlice(wedgeValue, wedgeId, index % 2 == 0, index);
    BigSliceDialog::initWedge(wedgeId, wedgeValue, index);
}

void SecretWheelDialog::addSlice(int64_t wedgeValue, const std::string& wedgeId, bool isEven, int index)
{
    // The clone is attached beside the wheel's existing label, so the parent must be read before
    // that label is replaced further down.
    const Ref<SceneObject> clone =
        Widgets::addChild(wheelWedgeLabels[index]->transform()->parent()->sceneObject(), secretWedgeTemplate);
    // x stays as addChild left it, while y and z are copied from the template, so that the wedge
    // sits at the template's height and depth.
    Vec3 position = clone->transform()->localPosition();
    position.y = secretWedgeTemplate->transform()->localPosition().y;
    position.z = secretWedgeTemplate->transform()->localPosition().z;
    clone->transform()->setLocalPosition(position);
    clone->setActive(true);

    const Ref<SecretWheelWedge> wedge = clone->component<SecretWheelWedge>();
    if (!wedge) {
        logError("big slice SecretWheelWedge is null: " + clone->name());
        return;
    }
    wedge->ActivateMetalSlice(isEven);
    // From here on this slot refers to the clone's own text. The swap comes before
    // setWedgeMultiplier, which is given just the index and the value.
    wheelWedgeLabels[index] = wedge->whiteText;
    // addBigSlice looks scripts up by wheel index, so wedges have to be added in ascending order
    // from 0 with none left out for position and index to agree.
    wheelWedgeScripts.push_back(wedge);
    setWedgeMultiplier(index, wedgeValue);
}

Routine SecretWheelDialog::addBigSlice(int64_t wedgeValue, std::string wedgeId, bool isUpgrade)
{
    Audio::play(AUDIO_REVEAL_BIG_SLICE);
    const int index = wedgeIndexOf(wedgeId);
    // An id that is not on the wheel, or an index past the recorded scripts, gives an empty
    // reference, which ends the routine below with a log entry instead of reading outside the
    // list.
    const Ref<SecretWheelWedge> wedge =
        index >= 0 && index < wheelWedgeScripts.count() ? wheelWedgeScripts[index] : Ref<SecretWheelWedge>{};
    if (!wedge) {
        logError("big slice wedgeScript is null");
        co_return;
    }
    Vec3 position = wedge->transform()->localPosition();
    // The shift gives the big slice a different depth from its neighbours. It is relative, so a
    // second call for the same wedge would move it another 5.
    position.z -= 5;
    wedge->transform()->setLocalPosition(position);
    wedge->MakeSliceDivine();
    // The newly activated divine group gets one frame before its label and animator are used.
    co_yield nextFrame;

    // The label is swapped from white to blue to match the divine look, again before the
    // multiplier is set.
    wheelWedgeLabels[index] = wedge->blueText;
    setWedgeMultiplier(index, wedgeValue);
    // Registering the animator is what lets widen act on this wedge later; a wedge with no entry
    // there is not widened.
    bigSliceAnimators[index] = wedge->wedgeAnimator;
    if (isUpgrade) {
        wedge->wedgeAnimator->play("Big Slice Upgrade");
        co_yield nextFrame;
        // The length is read one frame after play, so that it belongs to the clip just started.
        // The header changes after that wait, and a slice that is not an upgrade skips both.
        co_yield WaitSeconds{wedge->wedgeAnimator->currentLength()};
        setHeaderText(Localize::textUpper("secret_wheel_divine_slice_added"));
    }
}

Routine SecretWheelDialog::fadeInAfterTransition()
{
    transitionAnimator->sceneObject()->setActive(true);
    // Times add up from here: the fades start at 3.5 seconds, the panel shows at 5.0, and touch is
    // accepted at 10.0, or at 12.5 with a storm.
    co_yield WaitSeconds{WHEEL_INTRO_WAIT};

    Audio::play(AUDIO_BACKGROUND_MUSIC);
    Audio::play(AUDIO_TRANSITION_END);
    // Neither fade is waited for, so both run alongside the sounds and the waits below.
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo(backGroundFadeObjects, 0, 1, BG_FADE_TIME, false));
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo(domeFadeObjects, 0, 1, DOME_FADE_TIME, false));
    Audio::playWithDelay(AUDIO_DOME_ZOOM, DOME_SND_DELAY);
    Audio::playWithDelay(AUDIO_SLICE_DESCEND, SLICE_SND_DELAY);
    Audio::playWithDelay(AUDIO_TEXT, HUB_SND_DELAY);
    co_yield WaitSeconds{DOME_INTRO_WAIT};

    gamePanelMain->sceneObject()->setActive(true);
    // The storm adds 2.5 seconds before its effects start at 7.5. Its strike sound follows 4
    // seconds later, at 11.5, which is still a second before touch is accepted.
    if (isStormActive) {
        co_yield WaitSeconds{STORM_INTRO_WAIT};
        Audio::playWithDelay(AUDIO_STORM, STORM_SND_DELAY);
        Audio::playWithDelay(AUDIO_BORDER_SPARKLE, BORDER_SPARKLE_SND_DELAY);
        Audio::playWithDelay(AUDIO_STRIKE, STRIKE_SND_DELAY);
        stormWheelFxAnimator->sceneObject()->setActive(true);
    }
    co_yield WaitSeconds{WHEEL_SETUP_WAIT};

    wheelAnimator->play("uiSlide");
    // Set last, so that a touch cannot be awaited while the opening is still playing.
    isWaitingForTouch = true;
}

Routine SecretWheelDialog::widen(int wedgeIndex)
{
    // Wedges without an animator registered by index are passed over without any wait, so callers
    // need not check whether the index is a big slice.
    if (const Ref<Animator>* animator = bigSliceAnimators.find(wedgeIndex)) {
        (*animator)->play("Big Slice Widen");
        co_yield nextFrame;
        co_yield WaitSeconds{(*animator)->currentLength()};
    }
}

Routine SecretWheelDialog::playBigSliceWinFx(int winIndex)
{
    // With a storm, multiplier already holds both results, so the test is on their sum: two wedges
    // that are small on their own can reach the big slice sound together.
    if (multiplier < BIG_SLICE_DEFAULT_MULTIPLIER) {
        Audio::play(AUDIO_WHEEL_STOP);
        co_return;
    }
    Audio::play(AUDIO_WHEEL_STOP_BIG_SLICE);
    // The two wedges widen one after the other, since each call is waited for.
    co_yield StartCoroutine(widen(winIndex));
    co_yield StartCoroutine(widen(wedgeIndexOf(stormWinId)));
}

Routine SecretWheelDialog::playParticleFx(int srcIndex)
{
    // Both fireballs fly together; the wheel's starts the multiplier and the rollup as it bursts.
    StartCoroutine(BigSliceDialog::playParticleFx(srcIndex));
    const int struck = wedgeIndexOf(stormWinId);
    // Without a storm the routine ends here and does not wait for the base effect started above.
    if (stormWinId.empty() || struck < 0)
        co_return;
    // The struck wedge's label is the starting point and the multiplier label the target. The
    // empty delegate means that nothing further is triggered when this fireball lands.
    co_yield StartCoroutine(flyFireball(stormFireball, stormSparkleExplosion, wheelWedgeLabels[struck]->transform(),
        bottomMultiplierLabel->transform(), GenericDelegate{}));
}

Routine SecretWheelDialog::showSummary()
{
    trackStat("share_secret_wheel_win", "", "view");
    // The base summary has to finish first, because the celebration moves the logo into the
    // summary and animates the header.
    co_yield StartCoroutine(BigSliceDialog::showSummary());
    co_yield StartCoroutine(getThisPartyStarted());
}

Routine SecretWheelDialog::getThisPartyStarted()
{
    logo->transform()->setParent(logoSummaryParent->transform());
    // Position and scale are reset after the change of parent, so that the logo takes its place
    // and size from logoSummaryParent instead of keeping those it had on the wheel.
    logo->transform()->setLocalPosition({0, 0, 0});
    logo->transform()->setLocalScale({1, 1, 1});

    Audio::playWithDelay("FireworksSpray", 0.25f);
    Audio::playWithDelay("CoinShowerTerm", 1.75f);
    const auto skippable = makeShared<SkippableWait>();
    celebrationParent->setActive(true);
    for (const auto& [sizer, delay] : {std::pair{headerLabelSizer, 1.4f}, std::pair{subheaderLabelSizer, 2.0f}}) {
        // A label sizer may be absent from a template; sparkles is optional as well.
        if (!sizer)
            continue;
        // A scale of zero hides the label until its delay is over. The header grows from 1.4 to
        // 2.4 seconds and the subheader from 2.0 to 3.0, both still running after this routine has
        // ended.
        sizer->transform()->setLocalScale({0, 0, 0});
        Tween::scaleTo(sizer, Axes::xy(1, 1), {.time = 1.0f, .delay = delay, .ease = Ease::OutElastic});
    }
    // The wait is at most one second, so the coins burst before the header starts to grow at 1.4.
    co_yield StartCoroutine(skippable->wait(1.0f));
    coinsplosion->setActive(true);
    if (sparkles)
        sparkles->setActive(true);
}

void SecretWheelDialog::shareClicked()
{
    trackStat("share_secret_wheel_win", "share", "click");
    // The post is made for Facebook users alone, but the win is credited and the dialog closed
    // either way.
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayBonus("mystery_gift_3", totalWin);
    creditAndClose();
}

void SecretWheelDialog::facebookButtonClick(Shared<Dict> args)
{
    // Unlike shareClicked, this keeps the dialog open: the automatic close is cancelled and
    // creditAndClose is not called, so the player still has to close it.
    cancelAutoClose();
    trackStat("share_secret_wheel_win", "share", "click");
    FacebookFeed::postPlayBonus("mystery_gift_3", totalWin);
}

void SecretWheelDialog::nativeShareButtonClick(Shared<Dict> args)
{
    cancelAutoClose();
    trackStat("share_secret_wheel_win", "share", "click");
    // Subject and body are both chosen by the storm flag, and the player's own message is read
    // from the share row at the moment of the click.
    Sharing::shareGameEventWithScreenShot(isStormActive ? "secret_wheel_storm_subject" : "secret_wheel_subject",
        "secret_wheel", shareButtons->userInputMessage(),
        isStormActive ? "secret_wheel_storm_share_body" : "secret_wheel_share_body", "", "");
}

} // namespace casino
