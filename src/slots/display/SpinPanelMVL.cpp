/*
 * Builds and runs the feature widgets on this spin panel: the race counter, the charms meter, the
 * themed list of goals and the two challenge icons. onCreate makes the optional widgets, which
 * stay null until then, so code that enables their buttons tests them first, while the challenge
 * icons are used without a test. Campaign state is not stored here but asked for afresh, and
 * update polls it so that icons go away when their event ends. The charms tooltip and the
 * challenge message run as coroutines that spread their steps over several frames.
 */
#include "slots/display/SpinPanelMVL.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeMOTD.h"
#include "features/campaigns/DuvaVuVuAchievementListScript.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesInGameCounter.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/StatsManager.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmsMeterInGame.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(SpinPanelMVL, SpinPanel);

REGISTER_RESET(SpinPanelMVL);

namespace {

constexpr float SHAKE_DURATION = 0.4f;
// The challenge icon tips to 45 degrees, swings across to -45 and returns to 0, and each leg takes
// SHAKE_DURATION.
constexpr float SHAKE_DEGREE = 45;
constexpr float SCALE_AMOUNT = 1.6f;
// Both the length of each flip of the message box and the wait before the box is switched off, so
// the two stay in step.
constexpr float BEFORE_SURFACE_BOX = 1.5f;
constexpr float messageSeconds = 3;

/// The campaign's last seconds, for which its icon shows a countdown.
constexpr int COUNT_DOWN = 300;

constexpr int panelLayer = 8;
// The charms meter is lifted to this layer while its tooltip shows, and goes back to panelLayer
// when the shroud is clicked.
constexpr int aboveShroudLayer = 10;

bool isThemedGame()
{
    // There may be no game at all, so the pointer is tested before its flag is read.
    return GameState::game() && GameState::game()->isVOZGame;
}

bool isThemedCampaignActive()
{
    const Shared<VOZCampaign> campaign = CampaignDirector::voz;
    return campaign && campaign->isActive();
}

// The challenge belongs to a single game, found by its key. A themed game does not show it even
// when the key matches.
bool isDailyChallengeHere()
{
    return DailyChallenge::isActive() && DailyChallenge::gameKey == GameState::gameKey() && !isThemedGame();
}

} // namespace

void SpinPanelMVL::describe(Description<SpinPanelMVL>& type)
{
    // The two click handlers are registered by name because nothing in this class calls them.
    type.method("dailyChallengeIconClicked", &SpinPanelMVL::dailyChallengeIconClicked)
        .method("robustChallengesIconClicked", &SpinPanelMVL::robustChallengesIconClicked)
        .field("paytableButton", &SpinPanelMVL::paytableButton)
        .field("autoSpinActiveSmall", &SpinPanelMVL::autoSpinActiveSmall)
        .field("autoSpinCountLabelSmall", &SpinPanelMVL::autoSpinCountLabelSmall)
        .field("raceToRichesCounterAnchor", &SpinPanelMVL::raceToRichesCounterAnchor)
        .field("charmsMeterAnchor", &SpinPanelMVL::charmsMeterAnchor)
        .field("duvaVuVuAnchor", &SpinPanelMVL::duvaVuVuAnchor)
        .field("charmsMeterTemplate", &SpinPanelMVL::charmsMeterTemplate)
        .field("hyperEconomyIntroTemplate", &SpinPanelMVL::hyperEconomyIntroTemplate)
        .field("dailyChallengeIcon", &SpinPanelMVL::dailyChallengeIcon)
        .field("robustChallengesIcon", &SpinPanelMVL::robustChallengesIcon)
        .field("robustChallengesParent", &SpinPanelMVL::robustChallengesParent)
        .field("checkMark", &SpinPanelMVL::checkMark)
        .field("robustChallengesTimer", &SpinPanelMVL::robustChallengesTimer)
        .field("robustChallengesProgressLabel", &SpinPanelMVL::robustChallengesProgressLabel)
        .field("robustChallengesMessegeBoxLabel", &SpinPanelMVL::robustChallengesMessegeBoxLabel);
}

// The template is static and outlives the panel, so it has to be dropped by hand. Until it is
// stored again, createDuvaVuVuUI finds no template and makes no list.
void SpinPanelMVL::resetStaticClassData()
{
    duvaVuVuTemplate = nullptr;
}

Shared<RobustCampaign> SpinPanelMVL::robustCampaign()
{
    return CampaignDirector::robust;
}

// Enabling the panel is not enough for two of the buttons: the robust challenges icon and the
// themed list of goals also need their campaign to be active at the time of the call. The race
// counter, the charms meter and the list may not exist, hence the tests.
void SpinPanelMVL::setButtons(bool isEnabled)
{
    SpinPanel::setButtons(isEnabled);
    dailyChallengeIcon->setClickable(isEnabled);
    robustChallengesIcon->setClickable(isEnabled && RobustCampaign::hasActiveInstance());
    paytableButton->setClickable(isEnabled);
    if (raceToRichesInGameCounter)
        raceToRichesInGameCounter->buttonCollider->setEnabled(isEnabled);
    if (charmsMeterInGame)
        charmsMeterInGame->buttonCollider->setEnabled(isEnabled);
    if (vozAchievements)
        vozAchievements->button->setClickable(isEnabled && isThemedCampaignActive());
}

// A request to show still goes through isDailyChallengeHere, so it cannot bring up the daily icon
// in a game that the challenge is not for. The robust challenges icon is not touched here.
void SpinPanelMVL::showFeatureUI(bool show)
{
    showRaceToRichesInGameCounter(show);
    showCharmsMeterInGame(show);
    showDailyChallengeInGame(show && isDailyChallengeHere());
}

void SpinPanelMVL::showRaceToRichesInGameCounter(bool show)
{
    SafeSet::componentSceneObjectActive(raceToRichesInGameCounter, show);
}

void SpinPanelMVL::showCharmsMeterInGame(bool show)
{
    SafeSet::componentSceneObjectActive(charmsMeterInGame, show);
}

void SpinPanelMVL::showDailyChallengeInGame(bool shouldShow)
{
    dailyChallengeIcon->sceneObject()->setActive(shouldShow);
}

// The progress is worked out again each time the icon is shown, since it may have changed while
// the icon was hidden.
void SpinPanelMVL::showRobustChallengesInGame(bool shouldShow)
{
    robustChallengesParent->setActive(shouldShow);
    if (shouldShow)
        updateChallengesProgress();
}

// The counter arrives through a callback, so raceToRichesInGameCounter may still be null when this
// returns. The theme's name goes into the path twice: a theme called X loads "Features/Race To
// Riches/X/Prefabs/Ingame Counter X".
void SpinPanelMVL::createRaceToRichesCounter()
{
    AssetBundleManager::load(
        formatText("Features/Race To Riches/{0}/Prefabs/Ingame Counter {0}", RaceToRiches::themeName),
        {this, &SpinPanelMVL::raceToRichesCounterLoadSuccess}, {this, &SpinPanelMVL::raceToRichesCounterLoadFailure});
}

void SpinPanelMVL::updateVOZProgress()
{
    if (vozAchievements)
        vozAchievements->refresh(nullptr);
}

// Without a mission the label is blank. A finished mission swaps the label for the check mark, and
// an unfinished one with 2 of its 5 objectives done reads "2/5".
void SpinPanelMVL::updateChallengesProgress()
{
    const Shared<Mission> mission = robustCampaign() ? robustCampaign()->currentMission() : nullptr;
    if (!mission)
        robustChallengesProgressLabel->setText("");
    else if (mission->isComplete)
        showCheckMark(true);
    else
        robustChallengesProgressLabel->setText(
            formatText("{0}/{1}", mission->numObjectivesCompleted(), mission->objectives.count()));
}

void SpinPanelMVL::showRobustChallengesMessage(const std::string& message)
{
    StartCoroutine(playRobustChallengesMessageHelper(message));
}

void SpinPanelMVL::dailyChallengeIconClicked()
{
    DailyChallengeMOTD::showDialog("");
}

// Needs a campaign, because the event index is read straight from it for the statistics.
// setButtons makes the icon clickable only if a campaign is active at that moment.
void SpinPanelMVL::robustChallengesIconClicked()
{
    Audio::play("GoalOpenRChallenge");
    StatsManager::Instance()->LogCount("dialog", "robust_challenges_motd", "challenge_campaigns", "in_game_icon",
        std::to_string(robustCampaign()->currentEventIndex), "view", 1);
    RobustChallengesMOTD::showDialog("");
}

void SpinPanelMVL::onCreate()
{
    // A gifted bonus gets none of the optional widgets from here, though the challenge icons below
    // are still decided as usual.
    if (!GameState::giftedBonus())
        createFeatureWidgets();
    showDailyChallengeInGame(isDailyChallengeHere());
    showRobustChallengesInGame(RobustCampaign::hasActiveInstance() && !isThemedGame());

    // Both variants go off first, since effectiveAutoSpinActive names just one of them and the
    // other must not stay visible beside it.
    SafeSet::sceneObjectListActive({autoSpinActive, autoSpinActiveSmall}, false);
    effectiveAutoSpinActive()->setActive(true);
    // The base sets up after the widgets have been made, which is why showCharmsTooltip waits a
    // frame before it raises the meter.
    SpinPanel::onCreate();
}

// Polling can only take the daily icon away, never bring it back. Once updateCountdown has hidden
// the robust challenges' parent, the second test fails and the countdown is no longer run.
void SpinPanelMVL::update()
{
    SpinPanel::update();
    if (dailyChallengeIcon->sceneObject()->isActiveSelf() && !DailyChallenge::isActive())
        showDailyChallengeInGame(false);
    if (robustChallengesParent->isActiveSelf())
        updateCountdown();
}

// Falls back to the normal object when the small one is not set, even on a small device. The label
// below is chosen in the same way.
Ref<SceneObject> SpinPanelMVL::effectiveAutoSpinActive() const
{
    return MobileUIUtil::isSmallMobile() && autoSpinActiveSmall ? autoSpinActiveSmall : autoSpinActive;
}

Ref<RichText> SpinPanelMVL::effectiveAutoSpinCountLabel() const
{
    return MobileUIUtil::isSmallMobile() && autoSpinCountLabelSmall ? autoSpinCountLabelSmall : autoSpinCountLabel;
}

// The themed list and the charms meter exclude each other. A themed game whose campaign is not
// active falls through to the meter, provided that charms are enabled.
void SpinPanelMVL::createFeatureWidgets()
{
    // The daily challenge's icon takes the counter's place.
    if (!isDailyChallengeHere() && RaceToRiches::isActive())
        createRaceToRichesCounter();
    if (isThemedGame() && isThemedCampaignActive())
        createDuvaVuVuUI();
    else if (Charm::isClientEnabled)
        createCharmsMeter();
    if (HyperEconomyIntroBet::shouldShow())
        createHyperEconomyIntro();
}

// An asset of another type is passed over and leaves the counter null, a case that setButtons
// allows for.
void SpinPanelMVL::raceToRichesCounterLoadSuccess(const std::string& path, const Value& asset, const Shared<Dict>& args)
{
    if (asset.is<Ref<SceneObject>>())
        raceToRichesInGameCounter = Widgets::addChild(raceToRichesCounterAnchor, asset.as<Ref<SceneObject>>())
                                        ->component<RaceToRichesInGameCounter>();
}

void SpinPanelMVL::raceToRichesCounterLoadFailure(const std::string& path, const Shared<Dict>& args)
{
    logError(formatText("SpinPanelMVL -- RaceToRichesCounterLoadFailure -- failed to load prefab at path: {0}", path));
}

void SpinPanelMVL::createCharmsMeter()
{
    if (charmsMeterTemplate)
        StartCoroutine(showCharmsTooltip(Charm::shouldShowTooltip()));
}

// Without the tooltip the meter simply goes to the panel's layer and the routine ends. With it,
// the meter is raised above the shroud, and a click on the shroud leads to charmsTooltipClicked,
// which puts everything back.
Routine SpinPanelMVL::showCharmsTooltip(bool shouldCharmsMeter)
{
    const Ref<SceneObject> meter = Widgets::addChild(charmsMeterAnchor, charmsMeterTemplate);
    charmsMeterInGame = meter->component<CharmsMeterInGame>();
    if (!shouldCharmsMeter) {
        CommonSceneObject::setLayerRecursively(meter, panelLayer);
        co_return;
    }
    charmsMeterInGame->tooltip->setActive(true);
    // The panel sets its own layers as it is created, which would put the meter back under the shroud.
    co_yield nextFrame;
    CommonSceneObject::setLayerRecursively(meter, aboveShroudLayer);
    Overlay::instance()->showShroud({this, &SpinPanelMVL::charmsTooltipClicked});
}

// The setting is written when the player dismisses the tooltip, not when it appears.
void SpinPanelMVL::charmsTooltipClicked()
{
    CommonSceneObject::setLayerRecursively(charmsMeterInGame->sceneObject(), panelLayer);
    charmsMeterInGame->tooltip->setActive(false);
    Settings::setInt("hasShownCharmsTooltip", 1);
}

void SpinPanelMVL::createDuvaVuVuUI()
{
    if (duvaVuVuTemplate)
        vozAchievements =
            Widgets::addChild(duvaVuVuAnchor, duvaVuVuTemplate)->component<DuvaVuVuAchievementListScript>();
    // Catches both a template that was not stored and one without the component, because either
    // leaves vozAchievements null.
    if (!vozAchievements)
        return logWarning("Couldn't find DuvaVuVuAchievementListScript component on Land Of Oz ingame UI object.");
    vozAchievements->init(GameState::game(), nullptr);
}

void SpinPanelMVL::createHyperEconomyIntro()
{
    if (Overlay::instance())
        Overlay::instance()->top->setButtons(false);
    // The copy hangs from the overlay's centre and not from this panel, so the template's own
    // local position is passed along to place it.
    WidgetExt::attachToAnchor(instantiate(hyperEconomyIntroTemplate), WidgetExt::SceneAnchor::OVERLAY_CENTER,
        hyperEconomyIntroTemplate->transform()->localPosition());
}

// Runs each frame while the icon shows. The timer stays untouched until fewer than 300 seconds
// remain: nothing happens at 300, and the text appears from 299. When the campaign ends, the icon
// and the timer are both hidden.
void SpinPanelMVL::updateCountdown()
{
    if (!RobustCampaign::hasActiveInstance()) {
        showRobustChallengesInGame(false);
        robustChallengesTimer->sceneObject()->setActive(false);
        return;
    }
    const Shared<GameTimerRange> range = robustCampaign()->timerRange;
    if (!range || range->timeRemaining() >= COUNT_DOWN)
        return;
    const std::string timeLeft = range->timeRemainingFormatted();
    robustChallengesTimer->sceneObject()->setActive(true);
    // One leading zero is cut, so a text such as "04:59" would read "4:59".
    robustChallengesTimer->setText(timeLeft.starts_with('0') ? timeLeft.substr(1) : timeLeft);
}

// The check mark and the progress label take turns, so one call switches both.
void SpinPanelMVL::showCheckMark(bool isShown)
{
    SafeSet::sceneObjectActive(checkMark, isShown);
    SafeSet::componentSceneObjectActive(robustChallengesProgressLabel, !isShown);
}

Routine SpinPanelMVL::playRobustChallengesMessageHelper(std::string message)
{
    Audio::play("ToastGoalCompleteRChallenge");
    robustChallengesIcon->showEnabledColor();
    // The check mark joins the message only while the campaign has more than its countdown period
    // left.
    if (robustCampaign() && robustCampaign()->timerRange && robustCampaign()->timerRange->timeRemaining() > COUNT_DOWN)
        showCheckMark(true);

    // The icon grows to 1.6 and tips until 0.4 seconds, then swings across until 0.8. The last
    // pose is not waited for, so the icon settles while the message box is already turning in.
    poseChallengeIcon(SCALE_AMOUNT, SHAKE_DEGREE, Ease::InCubic);
    co_yield RuxoWaitForSeconds(SHAKE_DURATION);
    Tween::rotateTo(
        robustChallengesParent, Axes::z(-SHAKE_DEGREE), {.time = SHAKE_DURATION, .ease = Ease::Linear, .local = true});
    co_yield RuxoWaitForSeconds(SHAKE_DURATION);
    poseChallengeIcon(1, 0, Ease::OutCubic);

    co_yield StartCoroutine(flipMessageBox(message));
    // Brings the progress label back once the box has closed.
    showCheckMark(false);
}

// Scale and rotation share their length and easing, so they end together.
void SpinPanelMVL::poseChallengeIcon(float scale, float degrees, Ease ease)
{
    const TweenOptions options{.time = SHAKE_DURATION, .ease = ease, .local = true};
    Tween::scaleTo(robustChallengesParent, Axes::xy(scale, scale), options);
    Tween::rotateTo(robustChallengesParent, Axes::z(degrees), options);
}

// The box and the normal message line take turns: the line is hidden while the box shows and comes
// back at the end. Both are found as the parents of their labels, so it is the parents that are
// switched.
Routine SpinPanelMVL::flipMessageBox(std::string message)
{
    const Ref<SceneObject> box = robustChallengesMessegeBoxLabel->sceneObject()->parent();
    const Ref<SceneObject> line = messageLabel->sceneObject()->parent();
    const TweenOptions flip{.time = BEFORE_SURFACE_BOX, .ease = Ease::OutQuad, .local = true};

    robustChallengesMessegeBoxLabel->setText(message);
    box->setActive(true);
    line->setActive(false);
    // The last message left the box edge on, where this one could not be read.
    box->transform()->setLocalRotation({});
    Tween::rotateFrom(box, Axes::x(-90), flip);
    // The wait includes the opening flip. Of its 3 seconds 1.5 go to turning in, which leaves 1.5
    // upright, and the closing flip brings the whole to 4.5 seconds.
    co_yield RuxoWaitForSeconds(messageSeconds);

    Tween::rotateTo(box, Axes::x(90), flip);
    // The box must stay active until the closing flip is over, or it would vanish halfway through
    // the turn.
    co_yield RuxoWaitForSeconds(BEFORE_SURFACE_BOX);
    box->setActive(false);
    line->setActive(true);
}

} // namespace casino
