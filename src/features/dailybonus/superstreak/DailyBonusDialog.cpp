/*
 * Runs the daily bonus from the calendar through the wheel game to the payout. Data from the
 * server waits in the dialog arguments until init builds the day boxes and starts the game. Then
 * update steps the game until it is done and starts endGame, which reveals each part of the win
 * and sums it into winScore. Only after that does isReadyToClose let clickContinue start
 * rollUpCredits, which pays and closes. If no game can be made, payWithoutGame settles the balance
 * and closes at once.
 */
#include "features/dailybonus/superstreak/DailyBonusDialog.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/animation/CommonAnimation.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/superstreak/DailyBonusGame.h"
#include "features/dailybonus/superstreak/DbsDayBox.h"
#include "features/dailybonus/superstreak/DbsScoreBox.h"
#include "features/dailybonus/superstreak/DbsThrowBonus.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesBonus.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "lobby/MainLobby.h"
#include "media/audio/Audio.h"
#include "media/edition/SkuResources.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/coins/CoinScript.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(DailyBonusDialog, DialogBase);

namespace {

constexpr float rockDegrees = 5;
// The time of one swing; PingPong runs it back, so a full rock takes half a second.
constexpr float rockSeconds = 0.25f;
constexpr float winCoinScale = 2.5f;
constexpr float totalThrowDistance = 70;

} // namespace

void DailyBonusDialog::describe(Description<DailyBonusDialog>& type)
{
    type.field("dayGrid", &DailyBonusDialog::dayGrid)
        .field("dayBoxTemplate", &DailyBonusDialog::dayBoxTemplate)
        .field("_throwBonusTemplate", &DailyBonusDialog::_throwBonusTemplate)
        .field("coinsScoreBox", &DailyBonusDialog::coinsScoreBox)
        .field("multiplierScoreBox", &DailyBonusDialog::multiplierScoreBox)
        .field("totalScoreBox", &DailyBonusDialog::totalScoreBox)
        .field("winGroup", &DailyBonusDialog::winGroup)
        .field("winCreditsLabel", &DailyBonusDialog::winCreditsLabel)
        .field("streakScoreBox", &DailyBonusDialog::streakScoreBox)
        .field("friendsScoreBox", &DailyBonusDialog::friendsScoreBox)
        .field("vipBonusScoreBox", &DailyBonusDialog::vipBonusScoreBox)
        .field("winScoreBox", &DailyBonusDialog::winScoreBox)
        .field("raceToRichesAnchor", &DailyBonusDialog::raceToRichesAnchor)
        .field("bottomGroup", &DailyBonusDialog::bottomGroup)
        .field("gameAnchor", &DailyBonusDialog::gameAnchor)
        .field("dailyTripleWheel", &DailyBonusDialog::dailyTripleWheel)
        .field("continueButton", &DailyBonusDialog::continueButton)
        .field("winCoinAnchor", &DailyBonusDialog::winCoinAnchor)
        .field("lilCoin", &DailyBonusDialog::lilCoin)
        .field("lilCoinAnimSpot", &DailyBonusDialog::lilCoinAnimSpot)
        .field("lilCoinEffectTemplate", &DailyBonusDialog::lilCoinEffectTemplate)
        .method("clickContinue", &DailyBonusDialog::clickContinue);
}

void DailyBonusDialog::showDialog(const Shared<JSON>& data)
{
    ToDoList::addDialog(DIALOG_TYPE, Dict::create(D::DAILY_BONUS_DATA, data), true);
}

// The first outcome that has the key decides, even if its value is empty. With no such outcome the
// name is empty.
std::string DailyBonusDialog::gameNameOf(const JSON& data)
{
    for (const Shared<JSON>& outcome : data.getJsonArray("outcomes")) {
        if (outcome->hasKey("bonus_game"))
            return outcome->getString("bonus_game", "");
    }
    return {};
}

// The order matters: setupBottomGroup tests the game that initGame makes, and the boxes are hidden
// by setupWinGroup before the game begins. initGame may already have asked for the dialog to close
// when it returns.
void DailyBonusDialog::init()
{
    playOpeningMusic();
    WidgetExt::enableAllMouseInput();
    setupTopGroup();
    setupWinGroup();
    initGame();
    setupBottomGroup();
    // An open map would remain visible behind the bonus; rollUpCredits later gives it the chance
    // to show again.
    if (const Held<RaceToRichesMapDialog> map = RaceToRichesMapDialog::instance(); map && map->sizer)
        map->sizer->sceneObject()->setActive(false);
}

void DailyBonusDialog::setupTopGroup()
{
    // Must come before the loop, which compares each box with today.
    DbsDayBox::setToday();
    for (int iDay = 0; iDay < DbsDayBox::NUMBER_OF_DAYS; ++iDay) {
        const Ref<DbsDayBox> box =
            platform::Widgets::addChild(dayGrid, dayBoxTemplate->sceneObject())->component<DbsDayBox>();
        box->init(iDay);
        _dbsDayBoxes.push_back(box);
        // today counts from 1 and iDay from 0, so a today of 3 marks the box at index 2. If today
        // is past the last day, no box rocks.
        if (iDay + 1 == DbsDayBox::today) {
            // Today's box rocks between -5 and +5 degrees.
            box->animSpot->transform()->setLocalEulerAngles({0, 0, -rockDegrees});
            Tween::rotateBy(box->animSpot, Axes::z(2 * rockDegrees),
                {.time = rockSeconds, .ease = Ease::InOutQuad, .local = true, .loop = TweenLoop::PingPong});
        }
    }
    streakCredits = todaysBox()->bonus;
}

// Clamps a longer streak to the last box: with seven boxes, a today of 9 gives index 6. Needs the
// boxes to be built and today to be at least 1.
Ref<DbsDayBox> DailyBonusDialog::todaysBox() const
{
    return _dbsDayBoxes[std::min(DbsDayBox::NUMBER_OF_DAYS, DbsDayBox::today) - 1];
}

// Hides the summary and its boxes, which endGame reveals one at a time. For a Facebook user the
// friends box also stops reacting to touches.
void DailyBonusDialog::setupWinGroup()
{
    if (SlotsPlayer::isFacebookUser() && friendsScoreBox->buttonCollider)
        friendsScoreBox->buttonCollider->setEnabled(false);
    winGroup->sceneObject()->setActive(false);
    for (const Ref<DbsScoreBox>& box : {streakScoreBox, friendsScoreBox, vipBonusScoreBox, winScoreBox})
        box->sceneObject()->setActive(false);
}

void DailyBonusDialog::initGame()
{
    const auto json = dialogArgs->get<Shared<JSON>>(D::DAILY_BONUS_DATA);
    // The countdown starts over as the dialog opens, or the button would wait for the rest of the session.
    DailyBonusGameTimer::current()->startTimer(json->getInt("next_collect", 0));
    DailyBonusGameTimer::current()->markCollected();
    // This is a collection as the plain bonus dialog's is, so the lobby's first-time guide to collecting, which
    // would find nothing ready now, is not offered afterwards.
    CustomPlayerData::setValue(CustomPlayerData::FTUE_COLLECTED_DAILY_BONUS, true);

    const std::string name = gameNameOf(*json);
    Crittercism::LeaveBreadcrumb("Attempting to open the daily bonus game " + name);
    // The friends' bonus is optional; without the key, the amount and its label stay as they were.
    if (json->hasKey("active_friend_bonus")) {
        friendsCredits = json->getLong("active_friend_bonus");
        friendsScoreBox->scoreLabel->setText(CreditsEconomy::convertCredits(friendsCredits, true));
    }
    vipCredits = json->getLong("vip_level_bonus", 0);
    vipBonusScoreBox->scoreLabel->setText(CreditsEconomy::convertCredits(vipCredits, true));

    if (name == TRIPLE_WHEEL) {
        const Ref<SceneObject> made = platform::Widgets::addChild(gameAnchor, dailyTripleWheel->sceneObject());
        // Puts the copy at the template's own offset under the anchor.
        made->transform()->setLocalPosition(dailyTripleWheel->transform()->localPosition());
        _game = made->component<DailyBonusGame>();
    }
    // Empty for an unsupported name, and also when the made object has no DailyBonusGame
    // component.
    if (_game) {
        // The boxes are handed over before init, so the game already has them when it starts.
        _game->setScoreBoxes(coinsScoreBox, multiplierScoreBox, totalScoreBox);
        _game->init(json);
        // Quiets the music for the game; rollUpCredits brings the lobby's back at the end.
        Audio::switchMusicKey("", -1);
        Audio::stopMusic(2);
    } else {
        payWithoutGame(name);
    }
    // Counted on both paths, with or without a game.
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, "free_bonus", "lobby", formatText("day_{0}", DbsDayBox::streakDay()), "", "view");
}

// Brings the balance up to what the ledger expects instead of summing the bonus parts: with 1500
// expected and 1200 held, 300 is added. If the balance is already level or higher, nothing is
// added, and the dialog closes either way.
void DailyBonusDialog::payWithoutGame(const std::string& name)
{
    logWarning("Unsupported daily bonus game type: " + name);
    const Shared<PlayerResource>& credits = SlotsPlayer::instance()->credits;
    if (const int64_t expected = CreditLedger::expected(); expected > credits->amount) {
        credits->add(expected - credits->amount, "daily bonus", true, true);
        Audio::play("fastsparklyup1");
    }
    Dialog::close(this);
}

void DailyBonusDialog::setupBottomGroup()
{
    // Besides hiding the controls, this inactive state is one of the conditions update checks
    // before it starts endGame.
    if (_game)
        bottomGroup->setActive(false);
}

void DailyBonusDialog::update()
{
    if (_game) {
        _game->step();
        // gameEnded is set before the coroutine starts because the bottom group stays inactive
        // through most of endGame; without the flag, later frames would start it again.
        if (_game->isDone() && !bottomGroup->isActiveSelf() && !gameEnded) {
            gameEnded = true;
            StartCoroutine(endGame());
        }
    }
    // Neither the automatic close nor the back key may act before endGame has settled winScore. If
    // both fire in one frame, the second call to clickContinue finds the flag cleared.
    if (!isReadyToClose)
        return;
    if (shouldAutoClose())
        clickContinue();
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyBonusDialog::clickContinue});
}

// Requires a game; endGame, which calls it, is started only when there is one.
Ref<Panel> DailyBonusDialog::gamePanel() const
{
    return _game->sceneObject()->component<Panel>();
}

// Without an animator it returns at once, so the sequence goes on without that step. The arguments
// are taken by value because they must outlive the suspension.
Routine DailyBonusDialog::playAndWait(Ref<Animator> animator, std::string state)
{
    if (!animator)
        co_return;
    animator->play(state);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));
}

Routine DailyBonusDialog::showScoreBox(Ref<DbsScoreBox> box)
{
    co_yield RuxoWaitForSeconds(BREAKDOWN_PAUSE);
    box->sceneObject()->setActive(true);
    co_yield StartCoroutine(playAndWait(box->goAnim, "DBS Score Intro"));
}

// Awaited steps run one after another, while those merely started run alongside. The balance
// itself is not changed here.
Routine DailyBonusDialog::endGame()
{
    // Read once, so a change to the global during the long sequence cannot alter the sum.
    const int multiplier = Glb::ENGAGEMENT_REWARD_MULTIPLIER;
    Audio::play("SummaryReveal4");
    Audio::play("cheer_dailybonus");
    // Made transparent before it is activated, so it does not flash at full strength before the
    // fade.
    winGroup->setAlpha(0);
    winGroup->sceneObject()->setActive(true);
    // The balance before the win, from which the later roll-up starts.
    winCreditsLabel->setText(CreditsEconomy::convertCredits(SlotsPlayer::instance()->credits->amount, true));
    // Not awaited, so the game fades out while the summary fades in.
    StartCoroutine(fadeOutPanel(gamePanel(), PANEL_FADE_SECONDS));
    // Must come before the fade-in, which also raises the alpha of the coin made here.
    beginBreakdown();
    co_yield StartCoroutine(fadeInPanel(winGroup, PANEL_FADE_SECONDS));

    coinsScoreBox->sceneObject()->setActive(false);
    multiplierScoreBox->sceneObject()->setActive(false);
    co_yield StartCoroutine(moveTotalAside(multiplier));
    co_yield RuxoWaitForSeconds(BREAKDOWN_PAUSE);

    const Ref<DbsDayBox> box = todaysBox();
    const Ref<SceneObject> thrown = platform::Widgets::addChild(box->throwAnchor, _throwBonusTemplate->sceneObject());
    thrown->component<DbsThrowBonus>()->init(box);
    streakScoreBox->sceneObject()->setActive(true);
    streakScoreBox->scoreLabel->setText("");
    co_yield StartCoroutine(playAndWait(streakScoreBox->goAnim, "DBS Score Intro"));

    co_yield StartCoroutine(showScoreBox(friendsScoreBox));
    co_yield StartCoroutine(showScoreBox(vipBonusScoreBox));

    co_yield RuxoWaitForSeconds(BREAKDOWN_PAUSE);
    winScoreBox->sceneObject()->setActive(true);
    if (winScoreBox->effectTemplate) {
        const Ref<SceneObject> effect =
            platform::Widgets::addChild(winScoreBox->effectAnchor, winScoreBox->effectTemplate);
        CommonEffects::playAllParticleSystemsOnObject(effect);
    }
    // The four parts are summed before the engagement multiplier goes in: 1000 won, 200 for the
    // streak, 50 from friends and 30 for VIP enter as 1280.
    winScore = withEngagement(_game->amountWon + streakCredits + friendsCredits + vipCredits, multiplier);
    winScoreBox->scoreLabel->setText(CreditsEconomy::convertCredits(winScore, true));
    co_yield StartCoroutine(playAndWait(winScoreBox->goAnim, "DBS Score Intro"));

    co_yield RuxoWaitForSeconds(BREAKDOWN_PAUSE);
    // Only the object is switched off; the game's amountWon is still read below.
    _game->sceneObject()->setActive(false);
    bottomGroup->setActive(true);
    co_yield StartCoroutine(playAndWait(bottomGroup->component<Animator>(), "DBS Bottom Panel Intro"));

    // Compares the game's own win, not winScore, with the text left in the total box. Both sides
    // must use the same number format. A mismatch is only logged and leaves the payout unchanged.
    const std::string expected = CreditsEconomy::convertCredits(_game->amountWon, true);
    if (totalScoreBox->scoreLabel->text() != expected)
        logError(formatText(
            "Daily Bonus amount is wrong reading {0} should be {1}.", totalScoreBox->scoreLabel->text(), expected));

    // Has to finish before the dialog is ready to close, because it can replace winScore.
    if (Quest::dailyBonusMultiplier > 1)
        co_yield StartCoroutine(playRaceToRichesBonus());

    Audio::play("RevealLoopTerm");
    Audio::play("SummaryTotal");
    // Set last: from here on clickContinue may pay out winScore.
    isReadyToClose = true;
}

// The coin starts invisible, and fadeInPanel then brings it up together with the summary.
void DailyBonusDialog::beginBreakdown()
{
    winCoin = CoinScript::create(winCoinAnchor->transform(), winCoinAnchor->transform()->position(), Vec3::zero());
    winCoin->transform()->setLocalScale(Vec3::one() * winCoinScale);
    CommonSceneObject::alphaSceneObject(winCoin->sceneObject(), 0);
    winCoin->spin(-1, 0.5f);
}

// Slides the total 70 local units to the left, from an x of 30 to -40 for example, while the throw
// animation plays. Without an animator it neither slides nor waits.
Routine DailyBonusDialog::moveTotalAside(int multiplier)
{
    const Ref<Animator> anim = totalScoreBox->goAnim;
    if (!anim)
        co_return;
    anim->play("DBS Throw Score");
    const Ref<Transform> total = totalScoreBox->transform();
    Tween::moveTo(total->sceneObject(), Axes::x(total->localPosition().x - totalThrowDistance),
        {.time = anim->currentLength(), .ease = Ease::InOutQuad, .local = true});
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(anim));
}

Routine DailyBonusDialog::playRaceToRichesBonus()
{
    const std::string theme = RaceToRiches::themeName;
    // The theme fills both places in the path: a theme named X gives "Features/Race To
    // Riches/X/Templates/Daily Bonus X".
    const Ref<SceneObject> bonusTemplate = SkuResources::loadSkuSpecificResourceTemplate(
        formatText("Features/Race To Riches/{0}/Templates/Daily Bonus {0}", theme));
    co_yield StartCoroutine(raceToRichesTemplateLoadedCoroutine(bonusTemplate));
}

// A template that did not load and an object without the script end the same way: an error is
// logged and winScore keeps its value. Otherwise the final score of the bonus replaces winScore,
// and so becomes the amount paid.
Routine DailyBonusDialog::raceToRichesTemplateLoadedCoroutine(Ref<SceneObject> bonusTemplate)
{
    const Ref<SceneObject> made =
        bonusTemplate ? platform::Widgets::addChild(raceToRichesAnchor, bonusTemplate) : nullptr;
    const Ref<RaceToRichesBonus> bonus = made ? made->component<RaceToRichesBonus>() : nullptr;
    if (!bonus) {
        logError("Did not find RaceToRichesBonus script on daily bonus object.");
        co_return;
    }
    co_yield StartCoroutine(bonus->play(winScore));
    winScore = bonus->finalScore;
    winScoreBox->scoreLabel->setText(CreditsEconomy::convertCredits(winScore, true));
}

// Progress is clamped to the full time, so the last step sets alpha to exactly 1. With 0.5 seconds
// and frames of 0.3, alpha goes 0.6, then 1. A time of zero skips the loop, which also avoids the
// division, and leaves alpha as it was.
Routine DailyBonusDialog::fadeInPanel(Ref<Panel> panel, float time)
{
    for (float progress = 0; progress < time;) {
        progress = std::min(progress + Time::delta(), time);
        const float alpha = progress / time;
        panel->setAlpha(alpha);
        if (winCoin)
            CommonSceneObject::alphaSceneObject(winCoin->sceneObject(), alpha);
        co_yield nextFrame;
    }
}

// Counts down to an alpha of exactly 0. The friends' pictures are faded one by one along with the
// panel; they are collected once at the start, and each is checked again on every frame of the
// fade.
Routine DailyBonusDialog::fadeOutPanel(Ref<Panel> panel, float time)
{
    const List<Ref<FacebookFriendInfo>> friends = panel->sceneObject()->componentsInChildren<FacebookFriendInfo>();
    for (float progress = time; progress > 0;) {
        progress = std::max(progress - Time::delta(), 0.0f);
        const float alpha = progress / time;
        panel->setAlpha(alpha);
        for (int i = 0; i < friends.count(); ++i) {
            if (friends[i] && friends[i]->image)
                CommonSceneObject::alphaSceneObject(friends[i]->image->sceneObject(), alpha);
        }
        co_yield nextFrame;
    }
}

void DailyBonusDialog::clickContinue()
{
    // Reads and clears the flag in one step. The button, the back key and the automatic close all
    // arrive here, and only the first gets through, so one win starts one roll-up and one payment.
    if (!std::exchange(isReadyToClose, false))
        return;
    // Switching the button off switches its touch area off too.
    continueButton->setClickable(false);
    Audio::play("dailyBonusPickItem");
    StartCoroutine(rollUpCredits());
}

// The little coin flies first, then the label counts up, and only then is the win added to the
// balance.
Routine DailyBonusDialog::rollUpCredits()
{
    lilCoinScript =
        CoinScript::create(lilCoinAnimSpot->transform(), lilCoinAnimSpot->transform()->position(), Vec3::zero());
    lilCoinScript->spin(-1, 0.5f);
    if (lilCoinEffectTemplate) {
        lilCoinEffect = platform::Widgets::addChild(lilCoinAnimSpot, lilCoinEffectTemplate);
        CommonEffects::playAllParticleSystemsOnObject(lilCoinEffect);
    }
    // Without lilCoin only the fixed pauses separate the coin's appearance from its removal.
    if (lilCoin)
        co_yield StartCoroutine(playAndWait(lilCoin->component<Animator>(), "DBS Throw Lil Coin"));
    co_yield RuxoWaitForSeconds(0.1f);
    destroy(lilCoinScript->sceneObject());
    co_yield RuxoWaitForSeconds(0.5f);
    if (lilCoinEffect)
        CommonEffects::stopAllParticleSystemsOnObject(lilCoinEffect);

    const int64_t credits = SlotsPlayer::instance()->credits->amount;
    // Rolls the label from the old balance to the new one, such as 5000 to 6280 for a win of 1280.
    // The starting balance is read just before, while it still lacks the win.
    co_yield StartCoroutine(SlotUtils::rollup(credits, credits + winScore, winCreditsLabel, true, 0, true, true));
    co_yield RuxoWaitForSeconds(2.5f);
    // The actual payment. Adding it earlier would put the win into the starting balance and count
    // it twice on the label.
    SlotsPlayer::instance()->credits->add(winScore, "daily bonus", true, true);
    co_yield StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(winScore));

    // Closing waits until the map has had its turn, so the dialog stays open through both the
    // roll-up and the map.
    Dialog::close(this);
    Audio::play("fastsparklyup1");
    // Lobby music returns only when the player is in the main lobby.
    if (GameState::isMainLobby())
        MainLobby::playLobbyMusic();
}

} // namespace casino
