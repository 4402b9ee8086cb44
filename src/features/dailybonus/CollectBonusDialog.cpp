/*
 * Shows the daily bonus, counts up its parts and pays it once. showDialog() passes the server's
 * reply to the dialog, where init() reads the amounts and fills the boxes before anything moves.
 * When the fade-in ends, playAnimations() rolls up each share, then the total, then a race
 * multiplier if there is one, and a tap cuts this short. The collect and video buttons and the
 * first collection's timer all end in addCreditsAndClose(), which pays paidCredits() whatever has
 * been shown by then. Theme and streak percentages are static and are set apart from any one
 * dialog.
 */
#include "features/dailybonus/CollectBonusDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/GlobalDataReaders.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/math/CommonMath.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/CollectBonusDayBox.h"
#include "features/dailybonus/CollectBonusScoreBox.h"
#include "features/dailybonus/CollectBonusVersion.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/friends/MFSDialog.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesBonus.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Stretch.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(CollectBonusDialog, DialogBase);

REGISTER_RESET(CollectBonusDialog);

namespace {

constexpr float introSeconds = 0.5f;
constexpr float paneSoundDelay = 1.5f;
constexpr float totalRollupSeconds = 2;
// Used twice in waitToClose(): as the first wait, and as the longest further wait for a total that
// has not appeared yet.
constexpr float firstCollectionSeconds = 8;
/// How long a total that finished rolling late stays on screen before the first collection closes itself.
constexpr float totalReadingSeconds = 2;

} // namespace

void CollectBonusDialog::describe(Description<CollectBonusDialog>& type)
{
    type.field("layout", &CollectBonusDialog::layout)
        .method("clickClose", &CollectBonusDialog::clickClose)
        .method("watchToEarnClick", &CollectBonusDialog::watchToEarnClick)
        .method("connectToFacebook", &CollectBonusDialog::connectToFacebook);
}

void CollectBonusDialog::setBonusData(const Shared<JSON>& data)
{
    bonusData = data->getJSON("streak_bonus_pct");
    baseAmountData = data->getJSON("base_amount");
}

void CollectBonusDialog::setTheme(const std::string& liveDataTheme)
{
    // Stored before the check, because dialogTypeKey() builds the key from this field. An empty
    // theme, or one with no dialog type of its own, falls back to the default.
    theme = liveDataTheme;
    if (theme.empty() || !DialogType::exists(dialogTypeKey()))
        theme = DEFAULT_THEME;
}

std::string CollectBonusDialog::dialogTypeKey()
{
    return formatText("collect_bonus_{0}", theme);
}

void CollectBonusDialog::showDialog(const Shared<JSON>& data)
{
    Audio::play("SelectPremiumAction");
    const Shared<Dict> args = Dict::create(D::DAILY_BONUS_DATA, data, D::SHOW_IMMEDIATELY, true);
    // A themed dialog is queued on the to-do list. The default one is shown directly, after its
    // background texture has been downloaded.
    if (theme != DEFAULT_THEME) {
        ToDoList::addDialog(dialogTypeKey(), args);
        return;
    }
    const std::string background =
        ExperimentWrapper::SuperStreak::isInExperiment() ? BACKGROUND_TEXTURE_PATH_V2 : BACKGROUND_TEXTURE_PATH;
    Dialog::instance()->showDialogAfterDownloadingTextures(dialogTypeKey(), background, args);
}

void CollectBonusDialog::preloadDialogTexture()
{
    DisplayAsset::preloadTexture(BACKGROUND_TEXTURE_PATH);
}

void CollectBonusDialog::init()
{
    Audio::play("DBLoop");
    layout->vipIcon->setLevel(SlotsPlayer::instance()->vipNewLevel);
    const auto reply = dialogArgs->get<Shared<JSON>>(D::DAILY_BONUS_DATA);
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    timer->startTimer(reply->getInt("next_collect"));
    layout->finalScore->setText("");

    // Comes before the fill steps, which choose texts and visible parts by whether the credits
    // read here are zero.
    readAmounts(*reply);
    fillDayRow();
    markToday(timer->day());
    fillScoreBoxes(timer->day());
    fillSocialTexts();
    initWatchToEarn();

    // Tested before markCollected() is called below, so it still speaks of the time before this
    // collection. A first collection offers neither button and closes by its own timer.
    if (timer->dateLastCollected == DailyBonusGameTimer::NEVER_COLLECTED) {
        layout->collectButton->setActive(false);
        layout->watchToEarnButton->setActive(false);
        if (layout->firstCollectionNote)
            layout->firstCollectionNote->setActive(true);
        StartCoroutine(waitToClose());
    }
    timer->markCollected();
    CustomPlayerData::setValue(CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS, true);
    // Counted after initWatchToEarn(), which may have changed the family to the video offer.
    countForToday(w2eFamilyStr, "view", 1);
    // A bonus that a stop of the race gave opens over its map, which comes back once the bonus is paid.
    if (const Held<RaceToRichesMapDialog> map = RaceToRichesMapDialog::instance(); map && map->sizer)
        map->sizer->sceneObject()->setActive(false);
}

void CollectBonusDialog::onFadeInComplete()
{
    Audio::play("DBPaneIn");
    StartCoroutine(playAnimations());
    DialogBase::onFadeInComplete();
}

void CollectBonusDialog::close()
{
    if (ExperimentWrapper::PathToRichesQuest::isInExperiment())
        PathToRiches::completeMilestoneEvent();
}

// The tap is remembered, not acted on at once: playAnimations() asks for it between its steps
// through didSkipAnimation(). The flag is not cleared here, so one tap holds for the rest of the
// presentation.
void CollectBonusDialog::update()
{
    if (TouchInput::didTap)
        didTapToSkip = true;
}

Routine CollectBonusDialog::closeAfterDelay()
{
    co_yield nullptr;
    addCreditsAndClose();
}

// Each box is awaited before the next starts, and a tap is looked for before each one. After a tap
// the boxes and the total are set to their final values, so the routine can end early. Both ways
// out call noteTotalShown(), on which waitToClose() depends.
Routine CollectBonusDialog::playAnimations()
{
    layout->anim->play("intro");
    co_yield RuxoWaitForSeconds(introSeconds);
    Audio::playWithDelay("DB7DayStreakPaneIn", paneSoundDelay);
    Audio::playWithDelay("DBTotalBonusPaneIn", paneSoundDelay);

    const List<Share> all = shares();
    for (int i = 0; i < all.count(); ++i) {
        if (didSkipAnimation()) {
            noteTotalShown();
            co_return;
        }
        Audio::play(formatText("DBFeaturePane{0}", i + 1));
        co_yield StartCoroutine(all[i].box->rollup(all[i].credits, all[i].box == layout->streakBox));
    }
    // Rolls up to the total without the race's multiplier; playRaceToRichesBonus() starts from
    // that number and replaces it with its own result.
    if (!didSkipAnimation())
        co_yield StartCoroutine(SlotUtils::rollup(0, totalCredts, layout->finalScore, true, totalRollupSeconds, false,
            false, "DBTallyLoop", "DBDayStreakDayTotal"));
    co_yield StartCoroutine(playRaceToRichesBonus());
    noteTotalShown();
}

Routine CollectBonusDialog::playRaceToRichesBonus()
{
    // Without a multiplier above one there is nothing to present, and the rolled-up total stands.
    if (Quest::dailyBonusMultiplier <= 1)
        co_return;
    // This is the race's theme; inside this method it hides the dialog's own static field of the
    // same name.
    const std::string theme = RaceToRiches::themeName;
    const Ref<SceneObject> bonusTemplate = SkuResources::loadSkuSpecificResourceTemplate(
        formatText("Features/Race To Riches/{0}/Templates/Daily Bonus {0}", theme));
    const Ref<SceneObject> anchor = layout->raceAnchor ? layout->raceAnchor : sizer->sceneObject();
    const Ref<SceneObject> made = bonusTemplate ? platform::Widgets::addChild(anchor, bonusTemplate) : nullptr;
    const Ref<RaceToRichesBonus> bonus = made ? made->component<RaceToRichesBonus>() : nullptr;
    // A missing template, object or script ends only the presentation. The payment does not
    // suffer, since paidCredits() works from the multiplier and not from this bonus object.
    if (!bonus) {
        logError("Did not find RaceToRichesBonus script on daily bonus object.");
        co_return;
    }
    co_yield StartCoroutine(bonus->play(totalCredts));
    layout->finalScore->setText(CreditsEconomy::convertCredits(bonus->finalScore));
}

// With a total of 1000, a multiplier of 3 pays 3000, while 0 or 1 pays the plain 1000. The skipped
// presentation, the payment and the return to the map all take the amount from here, so they
// agree.
int64_t CollectBonusDialog::paidCredits() const
{
    // The presentation may be skipped or cut short, but the server has paid the multiplied amount all the same.
    return Quest::dailyBonusMultiplier > 1 ? totalCredts * Quest::dailyBonusMultiplier : totalCredts;
}

void CollectBonusDialog::noteTotalShown()
{
    hasShownTotal = true;
    totalShownAt = Time::gameTime();
}

// More than a question: once a tap has been seen, it also puts the animation at rest and writes
// the final numbers into the boxes and the total. Asking again only writes the same values again.
bool CollectBonusDialog::didSkipAnimation()
{
    if (!didTapToSkip)
        return false;
    layout->anim->play("idle");
    for (const Share& share : shares())
        share.box->setValueImmediately(share.credits);
    layout->finalScore->setText(CreditsEconomy::convertCredits(paidCredits()));
    return true;
}

void CollectBonusDialog::addCreditsAndClose()
{
    // Two buttons and a timer lead here, and the buttons can be tapped again while the dialog leaves.
    if (std::exchange(didPay, true))
        return;
    // The credits are added before the way out begins, so the payment does not depend on how long
    // the map takes to return.
    SlotsPlayer::instance()->credits->add(paidCredits(), "daily bonus", false, true);
    StartCoroutine(returnToTheMapAndClose());
}

Routine CollectBonusDialog::returnToTheMapAndClose()
{
    // Awaited, so the dialog closes only after the map that init() may have hidden has had its
    // turn.
    co_yield StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(paidCredits()));
    Dialog::close(this);
}

// The order is that of the presentation: playAnimations() rolls the boxes up in this sequence and
// numbers their sounds from it, the level box being 1.
List<CollectBonusDialog::Share> CollectBonusDialog::shares() const
{
    return {{layout->levelBox, baseAmount}, {layout->vipBox, vipCredits}, {layout->friendBox, friendsCredits},
        {layout->streakBox, streakCredits}};
}

void CollectBonusDialog::readAmounts(const JSON& reply)
{
    baseAmount = reply.getLong("base_amount");
    // The total is taken from the reply and not added up from the shares. Each share below is
    // rounded by itself, so their sum may differ from it slightly.
    totalCredts = reply.getLong("credits");
    vipCredits = CommonMath::roundToLong(percentOfBase(reply.getFloat("vip_bonus_pct")));
    friendsCredits = CommonMath::roundToLong(percentOfBase(reply.getFloat("friend_bonus_pct")));
    streakCredits = CommonMath::roundToLong(percentOfBase(reply.getFloat("streak_bonus_pct")));
}

void CollectBonusDialog::fillDayRow()
{
    const float multiplier = CommonMath::round(ExperimentWrapper::SuperStreak::multiplier(), 1);
    for (const Ref<RichText>& label :
        {layout->streakMultiplierText, layout->streakMultiplierTextActive, layout->streakMultiplierTextGlow})
        label->setText(Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    // A streak multiplier of one multiplies nothing, and its badge beside the total would only contradict a race's.
    if (layout->superStreakAnim && multiplier <= 1)
        layout->superStreakAnim->sceneObject()->setActive(false);

    for (int i = 0; i < DAY_LIMIT; ++i) {
        const Ref<CollectBonusDayBox> box = layout->dayBoxes[i];
        // In the experiment the boxes keep the look of their template, and markToday() shows the
        // day through the top bar's animation if the layout has one.
        if (!ExperimentWrapper::SuperStreak::isInExperiment())
            box->init(i);
        // The percentages are keyed by day number from "1", so box 0 reads "1". Without bonus data
        // every day counts as 0 percent.
        const float percent = bonusData ? bonusData->getFloat(toText(i + 1)) : 0;
        box->score->setText(CreditsEconomy::convertCredits(std::llrint(percentOfBase(percent))));
        box->scoreInactive->setText(box->score->text());
    }
}

void CollectBonusDialog::markToday(int day)
{
    // Held between 1 and DAY_LIMIT because it picks a box by today - 1: a day of 0 would otherwise
    // reach before the first box, and a longer streak past the last one.
    const int today = std::clamp(day, 1, DAY_LIMIT);
    layout->sevenDaysPlusFX->setActive(day > DAY_LIMIT);
    if (ExperimentWrapper::SuperStreak::isInExperiment() && layout->topBarAnim) {
        StartCoroutine(CommonAnimation::playAnimAndWait(
            layout->topBarAnim, formatText("day {0} ani", today), SLIDE_ANIMATION_DELAY));
        if (today == DAY_LIMIT && layout->superStreakAnim)
            playBooster();
    } else {
        CommonTransform::setX(layout->slider, layout->dayBoxes[today - 1]->transform()->localPosition().x);
    }

    const Ref<Transform> fill = layout->fillObject->transform();
    // The width is set by hand below, so the component that would stretch the object is removed
    // first.
    if (const Ref<Stretch> stretch = layout->fillObject->component<Stretch>())
        destroy(stretch);
    // Each day adds one part in DAY_LIMIT of the present x scale, corrected by FILL_OFFSET: day 3
    // gives three such parts, and days beyond the limit give no more than the full bar. The scale
    // is read before it is replaced, so a second call would start from the reduced width.
    CommonTransform::setWidth(fill, std::min(day, DAY_LIMIT) * (fill->localScale().x / DAY_LIMIT) * FILL_OFFSET);
}

// Nothing here is awaited: the sounds and the animation are all started together, and each delay
// counts from this same moment. A change to one delay therefore has to be matched with the others.
void CollectBonusDialog::playBooster()
{
    Audio::playWithDelay("DBBoosterMeterAnimation", SLIDE_ANIMATION_DELAY);
    Audio::playWithDelay("DBBoosterMeterLands", METER_FIRE_LAND_DELAY);
    StartCoroutine(CommonAnimation::playAnimAndWait(layout->superStreakAnim, "ani", DIAL_ANIMATION_DELAY));
    Audio::playWithDelay("DBBoosterDayStreakCollectFoley", DIAL_FIRE_LAND_DELAY);
}

// Works on the amounts from readAmounts(). A share of zero brings up the text in its place for VIP
// and friends, and for friends also the connect button.
void CollectBonusDialog::fillScoreBoxes(int day)
{
    layout->levelBox->bottomInfo->setText(
        CommonText::formatNumber(SlotsPlayer::instance()->socialMember->experienceLevel));
    layout->friendBox->bottomInfo->setText(
        friendsCredits == 0 ? "" : CommonText::formatNumber(SocialMember::friendPlayers.count()));
    layout->streakBox->bottomInfo->setText(CommonText::formatNumber(day));

    layout->noVIPText->sceneObject()->setActive(vipCredits == 0);
    layout->noFriendsText->sceneObject()->setActive(friendsCredits == 0);
    layout->facebookConnectButton->setActive(friendsCredits == 0);
    layout->friendIcon->setActive(friendsCredits > 0);
    layout->vipBox->showWhetherEarned(vipCredits);
    layout->friendBox->showWhetherEarned(friendsCredits);
    layout->levelBox->middleContents->setActive(baseAmount > 0);
    layout->streakBox->middleContents->setActive(streakCredits > 0);
}

void CollectBonusDialog::fillSocialTexts()
{
    // The same button serves two purposes: a player already on Facebook is asked to invite
    // friends, any other to connect for the login bonus. connectToFacebook() makes the matching
    // choice when it is tapped.
    if (SlotsPlayer::isFacebookUser()) {
        layout->connectButtonLabel->setText(Localize::textUpper("invite"));
        layout->noFriendsText->setText(Localize::text("invite_to_receive_bonus"));
    } else {
        const std::string loginBonus = CreditsEconomy::convertCredits(SlotsPlayer::instance()->mergeBonus);
        layout->connectButtonLabel->setText(Localize::textUpper("connect"));
        layout->noFriendsText->setText(Localize::textUpper("facebook_login_credits_message_{0}", loginBonus));
    }
}

void CollectBonusDialog::initWatchToEarn()
{
    // The family changes only if the offer was really set up, so the view counted in init() tells
    // whether the player saw it.
    if (WatchToEarn::initWatchToEarnUI(layout->watchToEarnButton, layout->collectButton, layout->watchToEarnLabel,
            ExperimentWrapper::WatchToEarn::shouldShowDailyBonusCollect()))
        w2eFamilyStr = "w2e_offer";
}

Routine CollectBonusDialog::waitToClose()
{
    co_yield RuxoWaitForSeconds(firstCollectionSeconds);
    // Every step of the presentation takes at least a frame, so on slow frames it outlasts the wait: the player
    // must still see the total before it is paid. A presentation that never ends holds the dialog no longer.
    for (float waited = 0; !hasShownTotal && waited < firstCollectionSeconds; waited += Time::delta())
        co_yield nextFrame;
    // A total shown at 5 seconds has been read for 3 when the first wait ends at 8, so the dialog
    // closes at once. One shown at 9 keeps it open until about 11. If no total has appeared, this
    // loop is passed over.
    while (hasShownTotal && Time::gameTime() - totalShownAt < totalReadingSeconds)
        co_yield nextFrame;
    // The timer takes the same path as the collect button, with its sound, its counts and the
    // payment a frame later.
    clickClose();
}

void CollectBonusDialog::clickClose()
{
    Audio::play("DBCollectButton");
    countDialog(statFamily, "", "", "", "click");
    countForToday("collect", "click", totalCredts);
    StartCoroutine(closeAfterDelay());
}

void CollectBonusDialog::watchToEarnClick()
{
    countForToday("w2e_offer", "click", WatchToEarn::rewardAmount);
    // Pays the bonus before the video is asked for, so the bonus does not hang on whether the
    // video is watched.
    addCreditsAndClose();
    WatchToEarn::watchVideo("daily_bonus", true);
}

void CollectBonusDialog::connectToFacebook()
{
    // The login path returns with the dialog still open and the bonus not yet paid. Only the
    // invitation below goes on to collect it.
    if (friendsCredits != 0 || !SlotsPlayer::isFacebookUser()) {
        SlotsPlayer::facebookLogin();
        return;
    }
    MFSDialog::showDialog(MFSDialog::Mode::INVITE);
    clickClose();
}

void CollectBonusDialog::countForToday(const std::string& family, const std::string& genus, int64_t value) const
{
    // The day is the timer's own and is not held to DAY_LIMIT, so long streaks are counted under
    // their real day.
    const std::string day = formatText("day_{0}", DailyBonusGameTimer::current()->day());
    StatsManager::Instance()->LogCount("dialog", statFamily, "lobby", day, family, genus, value);
}

namespace {

void readCollectBonus(const Shared<JSON>& data)
{
    for (const Shared<JSON>& bonus : data->getJsonArray("collect_bonus")) {
        // Null entries are skipped, and one without a key name reads as "none" and does not match.
        // If several match, the last one stays, since each call replaces the stored data.
        if (bonus && bonus->getString("key_name", "none") == "jxt_bonus")
            CollectBonusDialog::setBonusData(bonus);
    }
}

} // namespace

REGISTER_GLOBAL_DATA_READER("CollectBonusDialog", readCollectBonus, "SlotsWagerSets");

} // namespace casino
