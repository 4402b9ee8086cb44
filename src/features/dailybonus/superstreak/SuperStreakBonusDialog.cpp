/*
 * Runs the super streak's version of the daily bonus dialog by overriding steps of
 * DailyBonusDialog. DbsDayBox::today decides both how far the streak bar fills and whether the
 * engagement multiplier counts. Three flags keep its one-time steps in order: isReadyToClose lets
 * the win be collected once, gameEnding lets the wheels be hurried once, and
 * isRaceToRichesBonusOver ends the wait for a template loaded at run time. Collecting adds
 * winScore to the player's credits, lets the race map show again if it must, and only then closes
 * the dialog.
 */
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "features/dailybonus/superstreak/DailyBonusGame.h"
#include "features/dailybonus/superstreak/DbsDayBox.h"
#include "features/dailybonus/superstreak/DbsScoreBox.h"
#include "features/dailybonus/superstreak/DtwScoreBox.h"
#include "features/dailybonus/superstreak/SuperStreakDailyBonusGame.h"
#include "features/dailybonus/superstreak/SuperStreakWheelScoreBox.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "lobby/MainLobby.h"
#include "media/audio/Audio.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Stretch.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SuperStreakBonusDialog, DailyBonusDialog);

namespace {

constexpr float fillSeconds = 3;
constexpr Vec3 totalAsidePosition{-545, 765, 0};

// Changes only the alpha and keeps the label's own colour. An empty reference is skipped, so
// callers need not check optional labels.
void fadeLabel(const Ref<RichText>& label, float alpha)
{
    if (!label)
        return;
    Color color = label->color();
    color.a = alpha;
    label->setColor(color);
}

} // namespace

void SuperStreakBonusDialog::describe(Description<SuperStreakBonusDialog>& type)
{
    type.field("centerLines", &SuperStreakBonusDialog::centerLines)
        .field("fillObject", &SuperStreakBonusDialog::fillObject)
        .field("streakDisplay", &SuperStreakBonusDialog::streakDisplay)
        .field("helpDialogBox", &SuperStreakBonusDialog::helpDialogBox)
        .field("endNowButton", &SuperStreakBonusDialog::endNowButton)
        .field("wheelsLine", &SuperStreakBonusDialog::wheelsLine)
        .field("multiplierBox", &SuperStreakBonusDialog::multiplierBox)
        .field("multiplierBoxGrey", &SuperStreakBonusDialog::multiplierBoxGrey)
        .field("backgroundRenderer", &SuperStreakBonusDialog::backgroundRenderer)
        .method("clickEndNow", &SuperStreakBonusDialog::clickEndNow)
        .method("displayHelpDialog", &SuperStreakBonusDialog::displayHelpDialog)
        .method("clickedFacebookButton", &SuperStreakBonusDialog::clickedFacebookButton);
}

void SuperStreakBonusDialog::showDialog(const Shared<JSON>& data)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::DAILY_BONUS_DATA, data, D::SHOW_IMMEDIATELY, true), false, false);
}

void SuperStreakBonusDialog::playOpeningMusic()
{
    Audio::switchMusicKey("SDSDrone", -1);
    Audio::playMusic("SDSDrone", 2, 0, false);
}

void SuperStreakBonusDialog::setupTopGroup()
{
    // The day must be set first: the streak text below and fillStreakBar both read it from
    // DbsDayBox.
    DbsDayBox::setToday();
    streakDisplay->setText(Localize::text("total_streak_days_{0}", CommonText::formatNumber(DbsDayBox::streakDay())));
    helpDialogBox->setActive(false);
    fillStreakBar();
    DailyBonusDialog::setupTopGroup();
}

void SuperStreakBonusDialog::fillStreakBar()
{
    const Ref<Transform> fill = fillObject->transform();
    // The full width has to be read before setWidth takes the bar to 0, as the tween's target is a
    // share of it.
    const float width = fill->localScale().x;
    CommonTransform::setWidth(fill, 0);
    // The layout component is removed so that the tween alone decides the bar's width.
    if (const Ref<Stretch> stretch = fillObject->component<Stretch>())
        destroy(stretch);
    // Days past DbsDayBox::NUMBER_OF_DAYS add no length. With a full width of 700, day 3 ends at 3
    // * 700 / 7 = 300.
    const float days = static_cast<float>(std::min(DbsDayBox::today, DbsDayBox::NUMBER_OF_DAYS));
    const Vec3 scale = fill->localScale();
    Tween::scaleTo(fillObject, {days * width / NUMBER_OF_DAYS, scale.y, scale.z},
        {.time = fillSeconds, .ease = Ease::OutSine, .local = true});
}

void SuperStreakBonusDialog::setupBottomGroup()
{
    // Index 0 is the background, the one texture that showDialog asks for.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    DailyBonusDialog::setupBottomGroup();
}

void SuperStreakBonusDialog::beginBreakdown()
{
    centerLines->setActive(false);
    SafeSet::sceneObjectActive(endNowButton, false);
}

Routine SuperStreakBonusDialog::moveTotalAside(int multiplier)
{
    // This is the same test as in withEngagement. The two must stay alike, or the coloured box
    // would show a factor that the win does not get.
    const bool isMultiplied = DbsDayBox::today >= NUMBER_OF_DAYS;
    multiplierBox->transform()->parent()->sceneObject()->setActive(isMultiplied);
    multiplierBoxGrey->transform()->parent()->sceneObject()->setActive(!isMultiplied);
    (isMultiplied ? multiplierBox : multiplierBoxGrey)
        ->setText(Localize::text("x{0}", CommonText::formatNumber(multiplier)));
    SafeSet::sceneObjectActive(wheelsLine, true);

    // The box moves over the length of its clip, which itself does not play.
    const float length = totalScoreBox->goAnim ? totalScoreBox->goAnim->currentLength() : 0;
    // Without a clip the length is 0, so the box is given no travel time and the wait below is for
    // 0 seconds.
    Tween::moveTo(
        totalScoreBox->sceneObject(), totalAsidePosition, {.time = length, .ease = Ease::InOutQuad, .local = true});
    co_yield RuxoWaitForSeconds(length);
}

int64_t SuperStreakBonusDialog::withEngagement(int64_t win, int multiplier) const
{
    // With a win of 1000 and a multiplier of 3, day 6 gives 1000 and day 7 gives 3000.
    return DbsDayBox::today >= NUMBER_OF_DAYS ? win * multiplier : win;
}

Routine SuperStreakBonusDialog::playRaceToRichesBonus()
{
    // Cleared before the load starts, so that a callback arriving early is not overwritten and a
    // flag left from an earlier run does not end the wait.
    isRaceToRichesBonusOver = false;
    AssetBundleManager::load(
        formatText("Templates/Race To Riches Daily Bonus/Daily Bonus {0}", RaceToRiches::themeName),
        {this, &SuperStreakBonusDialog::raceToRichesTemplateLoadSuccess},
        {this, &SuperStreakBonusDialog::raceToRichesTemplateLoadFailure});
    // Only the flag ends this loop. A load that succeeds sets it through
    // playLoadedRaceToRichesBonus and one that fails sets it directly; a new way out of the load
    // must set it too, or the dialog waits here forever.
    while (!isRaceToRichesBonusOver)
        co_yield nextFrame;
}

void SuperStreakBonusDialog::raceToRichesTemplateLoadSuccess(std::string path, Value loaded, Shared<Dict> data)
{
    const Ref<SceneObject> bonusTemplate = loaded.valueOr(Ref<SceneObject>());
    // The load callback is a plain function and cannot wait, so the bonus plays in a coroutine of
    // its own.
    StartCoroutine(playLoadedRaceToRichesBonus(bonusTemplate));
}

Routine SuperStreakBonusDialog::playLoadedRaceToRichesBonus(Ref<SceneObject> bonusTemplate)
{
    // The flag is raised only after the whole bonus has played, which holds playRaceToRichesBonus
    // back until then.
    co_yield StartCoroutine(raceToRichesTemplateLoadedCoroutine(bonusTemplate));
    isRaceToRichesBonusOver = true;
}

void SuperStreakBonusDialog::raceToRichesTemplateLoadFailure(std::string path, Shared<Dict> data)
{
    logError("SuperStreakBonusDialog -- raceToRichesTemplateLoadFailure -- failed to load template from path: " + path);
    // A failed load counts as a bonus that is over, so the daily bonus goes on without it.
    isRaceToRichesBonusOver = true;
}

// Fades the panel's texts by hand while the base's fade runs beside it over the same time. A time
// of 0 skips the loop and leaves the texts' alpha as it was.
Routine SuperStreakBonusDialog::fadeOutPanel(Ref<Panel> panel, float time)
{
    const Ref<SceneObject> root = panel->sceneObject();
    const List<Ref<SuperStreakWheelScoreBox>> boxes = root->componentsInChildren<SuperStreakWheelScoreBox>();
    const List<Ref<RichText>> labels = root->componentsInChildren<RichText>();
    StartCoroutine(DailyBonusDialog::fadeOutPanel(panel, time));
    // Progress runs down from the full time and is held at 0, so the last pass sets alpha to
    // exactly 0. With a time of 0.5 and frames of 0.2, alpha goes 0.6, 0.2, 0.
    for (float progress = time; progress > 0;) {
        progress = std::max(progress - Time::delta(), 0.0f);
        const float alpha = progress / time;
        for (int i = 0; i < boxes.count(); ++i) {
            // The lists are gathered once but used over many frames, so each box is checked again
            // before its labels are read.
            if (boxes[i]) {
                fadeLabel(boxes[i]->score, alpha);
                fadeLabel(boxes[i]->userName, alpha);
            }
        }
        for (int i = 0; i < labels.count(); ++i)
            fadeLabel(labels[i], alpha);
        co_yield nextFrame;
    }
}

void SuperStreakBonusDialog::clickContinue()
{
    // The exchange takes the permission as it tests it, so a second click cannot start endDialog
    // again and add the win twice.
    if (!std::exchange(isReadyToClose, false))
        return;
    continueButton->setClickable(false);
    Audio::play("dailyBonusPickItem");
    Audio::play("fastsparklyup1");
    StartCoroutine(endDialog());
}

Routine SuperStreakBonusDialog::endDialog()
{
    // The credits are added before the first wait, so the win does not depend on the race map or
    // the closing that follow.
    SlotsPlayer::instance()->credits->add(winScore, "daily bonus", true, true);
    co_yield StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(winScore));
    Dialog::close(this);
    if (GameState::isMainLobby())
        MainLobby::playLobbyMusic();
}

void SuperStreakBonusDialog::close()
{
    MainLobby::playLobbyMusic();
    // This is the daily bonus's dialog while the streak runs: a path's node met by the collection is told of here, in
    // the lobby where it was met, as the plain daily bonus does, and not at the next winning spin.
    if (ExperimentWrapper::PathToRichesQuest::isInExperiment())
        PathToRiches::completeMilestoneEvent();
}

void SuperStreakBonusDialog::clickEndNow()
{
    // Once the game has ended or is being ended there is nothing left to hurry. gameEnding is set
    // before EndNow is called, so further clicks stop here.
    if (gameEnded || gameEnding)
        return;
    gameEnding = true;
    SafeSet::sceneObjectActive(endNowButton, false);
    // Only a game derived from SuperStreakDailyBonusGame has EndNow; for another kind the cast is
    // empty and nothing is called.
    if (const Ref<SuperStreakDailyBonusGame> game = _game.as<SuperStreakDailyBonusGame>())
        game->EndNow();
}

void SuperStreakBonusDialog::displayHelpDialog()
{
    helpDialogBox->setActive(!helpDialogBox->isActiveSelf());
}

void SuperStreakBonusDialog::clickedFacebookButton()
{
    // A player already signed in with Facebook is not asked again.
    if (SlotsPlayer::isFacebookUser())
        return;
    // The answer goes to a static function, so handling it needs no pointer to this dialog.
    GenericDialog::showDialog(
        Dict::create(D::TITLE, Localize::text("facebook_login"), D::MESSAGE,
            Localize::text("facebook_daily_bonus_message"), D::OPTION1, Localize::text("yes"), D::OPTION2,
            Localize::text("no"), D::CALLBACK, DialogBase::AnswerDelegate(&SuperStreakBonusDialog::FacebookCallback),
            D::STACK, true),
        false);
}

void SuperStreakBonusDialog::FacebookCallback(Shared<Dict> args)
{
    // Only the answer "1" starts the login; any other leaves everything as it was.
    if (args->get<std::string>(D::ANSWER) != "1")
        return;
    SlotsPlayer::facebookLogin();
    StatsManager::Instance()->LogCount("daily_bonus_game", "fbAuth", "", "", "", "click");
}

} // namespace casino
