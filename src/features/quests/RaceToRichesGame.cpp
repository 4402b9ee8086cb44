/*
 * Runs a pick-and-reveal bonus dialog. init builds the tiles, reads the server's entries into one
 * ordered list and splits the reward's credits over them. Taps then arrive at doPick, which hands
 * out entries in list order, whichever tile was tapped, with picksPicked as the shared cursor.
 * When picking ends, the tiles left are turned over, the end award is paid if the major slots are
 * all lit, and a summary replaces the board. Collecting there credits the accumulated win and asks
 * for the map to be opened again.
 */
#include "features/quests/RaceToRichesGame.h"

#include "app/player/SlotsPlayer.h"
#include "bonus/picking/PickemButtonShakerMaster.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/math/CommonMath.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesGamePick.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Grid.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(RaceToRichesGame, DialogBase);

namespace {

constexpr float pickRollupSeconds = 0.5f;
constexpr float endAwardRollupSeconds = 3;
// Length of both page tweens in showSummary. The wait between them uses it too, so that the board
// has shrunk away before it is switched off.
constexpr float pageSeconds = 0.5f;

} // namespace

void RaceToRichesGame::describe(Description<RaceToRichesGame>& type)
{
    type.field("mainContent", &RaceToRichesGame::mainContent)
        .field("pickTemplate", &RaceToRichesGame::pickTemplate)
        .field("pickGrid", &RaceToRichesGame::pickGrid)
        .field("picksAmountLabel", &RaceToRichesGame::picksAmountLabel)
        .field("totalAmountLabel", &RaceToRichesGame::totalAmountLabel)
        .field("majorPicks", &RaceToRichesGame::majorPicks)
        .field("finalAmountLabel", &RaceToRichesGame::finalAmountLabel)
        .field("finalAmountAnimation", &RaceToRichesGame::finalAmountAnimation)
        .field("trailParticles", &RaceToRichesGame::trailParticles)
        .field("summary", &RaceToRichesGame::summary)
        .field("summaryAmountLabel", &RaceToRichesGame::summaryAmountLabel)
        .field("summaryItems", &RaceToRichesGame::summaryItems)
        .field("pickemShaker", &RaceToRichesGame::pickemShaker)
        .method("collectClicked", &RaceToRichesGame::collectClicked);
}

void RaceToRichesGame::showDialog()
{
    showDialog(Quest::reward, Quest::rewardOutcome);
}

void RaceToRichesGame::showDialog(const Shared<JSON>& reward, const Shared<JSON>& outcome)
{
    // The game opens after its map has flown the token there, and by then the quest may have heard of the next stop:
    // it carries its own stop's figures.
    const Shared<Dict> args = Dict::create(D::DATA, reward, D::CUSTOM_INPUT, outcome);
    const std::string key = formatText(DIALOG_TYPE_FORMAT, RaceToRiches::themeKey);
    // The default theme is queued without textures to fetch. Another theme names its two
    // backgrounds here, and RaceToRichesThemedGame::init reads them back by position: 0 for the
    // game, 1 for the summary.
    if (RaceToRiches::themeKey == RaceToRiches::DEFAULT_THEME_KEY) {
        ToDoList::addDialog(key, args, true);
        return;
    }
    const std::string& theme = RaceToRiches::themeName;
    Dialog::instance()->showDialogAfterDownloadingTextures(key,
        {formatText(BACKGROUND_PATH_FORMAT, theme), formatText(SUMMARY_BACKGROUND_PATH_FORMAT, theme)}, args, false,
        true);
}

Shared<JSON> RaceToRichesGame::reward() const
{
    return dialogArgs ? dialogArgs->get<Shared<JSON>>(D::DATA) : nullptr;
}

Shared<JSON> RaceToRichesGame::outcome() const
{
    return dialogArgs ? dialogArgs->get<Shared<JSON>>(D::CUSTOM_INPUT) : nullptr;
}

// A subclass sets its sound names before it calls this, because bgMusic is used on the last line.
void RaceToRichesGame::init()
{
    mainContent->setActive(true);
    summary->setActive(false);
    for (int i = 0; i < PICK_COUNT; ++i) {
        const Ref<SceneObject> made = platform::Widgets::addChild(pickGrid->sceneObject(), pickTemplate);
        made->setActive(true);
        const Ref<RaceToRichesGamePick> pick = made->component<RaceToRichesGamePick>();
        // The tile's clicked goes through this pointer, so it is set before the tile can take a
        // tap.
        pick->game = this;
        picks.push_back(pick);
        // unpicked holds tile indexes into picks. A tile leaves it when it is opened, so what
        // remains is what revealTheRest has to turn over.
        unpicked.push_back(i);
        pickemShaker->addAnimator(pick->animator);
    }
    destroy(pickTemplate);
    pickGrid->reposition();

    const Shared<JSON> picked = outcome();
    const List<Shared<JSON>> outcomes = picked ? picked->getJsonArray("outcomes") : List<Shared<JSON>>{};
    // Without a first outcome pickData stays empty and maxPicks keeps its default of 8;
    // onFadeInComplete then closes the dialog.
    if (!outcomes.empty() && outcomes[0]) {
        maxPicks = outcomes[0]->getInt("max_picks");
        // Picks are added before reveals, so the reward entries form the front of pickData. doPick
        // relies on this: the first entry that is not a reward means that there is nothing more to
        // win by picking.
        for (const Shared<JSON>& pick : outcomes[0]->getJsonArray("picks"))
            addPickData(pick, true);
        for (const Shared<JSON>& reveal : outcomes[0]->getJsonArray("reveals"))
            addPickData(reveal, false);
    }

    const Shares shares = shareOut(reward() ? reward()->getLong("credits") : 0, pickData, endAwardRaw);
    for (int i = 0; i < pickData.count(); ++i)
        pickData[i]->credits = shares.credits[i];
    endAward = shares.endAward;

    picksAmountLabel->setText(CommonText::formatNumber(maxPicks));
    Audio::switchMusicKeyImmediate(bgMusic, 2);
}

// Turns weights into credits. For a total of 1000, rewards weighing 1 and 2 and an end award
// weighing 4, the unit is 1000 / 7, rounded to 143. The rewards get 143 and 286, and the end award
// takes the remaining 571 rather than its rounded 572.
RaceToRichesGame::Shares RaceToRichesGame::shareOut(
    int64_t total, const List<Shared<PickemPickFloat>>& picks, float endAwardWeight)
{
    float weights = endAwardWeight;
    int lastReward = -1;
    for (int i = 0; i < picks.count(); ++i) {
        // Entries that are only revealed stay out of the sum, as they are never paid. They still
        // get an amount by the same unit, so that they look comparable to the paid ones.
        if (picks[i]->isReward) {
            weights += picks[i]->creditsFloat;
            lastReward = i;
        }
    }
    // Without any weight there is nothing to share by, and every pick is worth nothing.
    const int64_t unit = weights == 0 ? 0 : CommonMath::roundToLong(static_cast<float>(total) / weights);
    Shares shares;
    int64_t rewarded = 0;
    for (const Shared<PickemPickFloat>& pick : picks) {
        shares.credits.push_back(CommonMath::roundToLong(static_cast<float>(unit) * pick->creditsFloat));
        if (pick->isReward)
            rewarded += shares.credits.back();
    }
    // All shares are zero here, and returning now keeps the remainder below from being handed to
    // the last reward.
    if (weights == 0)
        return shares;
    shares.endAward = CommonMath::roundToLong(static_cast<float>(unit) * endAwardWeight);
    // Rounding the unit can leave the shares a little over or under the total, so one of them
    // absorbs the difference in whole credits. Without an end award it is the last reward: 1000
    // over weights 1 and 2 gives 333 and 666, and the second becomes 667.
    if (shares.endAward > 0)
        shares.endAward = total - rewarded;
    else if (lastReward >= 0)
        shares.credits[lastReward] += total - rewarded - shares.endAward;
    return shares;
}

Shared<RaceToRichesGame::PickemPickFloat> RaceToRichesGame::addPickData(const Shared<JSON>& json, bool isReward)
{
    const auto pick = makeShared<PickemPickFloat>();
    pick->isReward = isReward;
    pick->creditsFloat = json->getFloat("credits");
    pick->isBonus = json->getString("group_code") == "dynamite";
    // The end award's weight comes from the first entry that has one other than zero; later
    // entries do not replace it.
    if (endAwardRaw == 0)
        endAwardRaw = json->getFloat("jackpot_credits_awarded");
    pickData.push_back(pick);
    return pick;
}

// Taps count from here on, as isWaitingForPick is false until the dialog has faded in. A game
// without a reward or without entries has nothing to play and closes itself.
void RaceToRichesGame::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (reward() && !pickData.empty())
        isWaitingForPick = true;
    else
        Dialog::close(this);
}

Routine RaceToRichesGame::doPick(Ref<RaceToRichesGamePick> pick)
{
    // Reading and clearing the flag in one step makes further taps return at once while this pick
    // is still animating. It is set again below only if another pick is allowed.
    if (!std::exchange(isWaitingForPick, false))
        co_return;
    // The outcome may hold fewer picks than the player may make; what is left of it is only revealed.
    if (!isRewardPickNext()) {
        co_yield StartCoroutine(revealTheRest());
        co_return;
    }
    pick->sceneObject()->component<TouchArea>()->setEnabled(false);
    const int index = picks.indexOf(pick);
    pickemShaker->removeAnimator(pick->animator);
    pickemShaker->setDisableShaking(true);
    unpicked.remove(index);

    // The entry comes from the cursor and not from the tile's index: the first tap gets
    // pickData[0] wherever it lands.
    const Shared<PickemPickFloat> entry = pickData[picksPicked];
    Audio::play(entry->isBonus ? pickRevealMajor : pickRevealCredits);
    co_yield StartCoroutine(pick->animatePick(entry->credits, entry->isBonus, false));
    // A bonus entry beyond the number of major slots has no slot to fly to, and majorPicks would
    // be read past its end.
    if (entry->isBonus && majorPicksPicked < majorPicks.count())
        co_yield StartCoroutine(flyToMajorSlot(pick));

    ++picksPicked;
    picksAmountLabel->setText(CommonText::formatNumber(maxPicks - picksPicked));
    // The rollup starts at the old total, so winAmount is raised only after it.
    co_yield StartCoroutine(SlotUtils::rollup(
        winAmount, winAmount + entry->credits, totalAmountLabel, true, pickRollupSeconds, true, true));
    winAmount += entry->credits;

    // All three conditions must hold for another tap. With 8 picks allowed but 6 reward entries,
    // the seventh entry is a reveal, so picking ends after six.
    if (!areAllMajorsLit() && picksPicked < maxPicks && isRewardPickNext()) {
        pickemShaker->setDisableShaking(false);
        isWaitingForPick = true;
        co_return;
    }
    // The last major ends the picks before they are all used: the counter keeps what was left of them, and the hint
    // tells the player that lighting the slots ends the game.
    pickemShaker->setDisableShaking(true);
    co_yield StartCoroutine(revealTheRest());
}

Routine RaceToRichesGame::flyToMajorSlot(Ref<RaceToRichesGamePick> pick)
{
    const Ref<SceneObject> trail = trailParticles->sceneObject();
    // The trail keeps its own depth throughout the flight; only x and y come from the tile and the
    // slot.
    const float z = trail->transform()->position().z;
    const Vec3 from = pick->transform()->position();
    const Vec3 to = majorPicks[majorPicksPicked]->transform()->position();
    trail->transform()->setPosition({from.x, from.y, z});
    trail->setActive(false);
    trail->setActive(true);
    co_yield nextFrame;
    trailParticles->play();
    Audio::play("value_move");
    Tween::moveTo(trail, Vec3{to.x, to.y, z}, {.time = 1, .ease = Ease::Linear});
    // Matches the tween's time of one second, so that the slot lights up as the trail arrives.
    // Change the two together.
    co_yield RuxoWaitForSeconds(1);
    trailParticles->stop();
    Audio::play(pickFlyEndSound);
    majorPicks[majorPicksPicked]->play("Pick Light Up");
    // Raised last, because until then it is the index of the slot being lit.
    ++majorPicksPicked;
}

// Walks the unopened tiles and the unused entries together and stops when either runs out. If the
// majors ended the picking early, the reward entries left over are shown here as well, but their
// credits are not added to winAmount.
Routine RaceToRichesGame::revealTheRest()
{
    // One object serves the whole loop, so that its skipping state carries over from one reveal to
    // the next. Once it is skipping, the reveal sound is left out.
    const auto skippable = makeShared<SkippableWait>();
    while (!unpicked.empty() && picksPicked < pickData.count()) {
        const Ref<RaceToRichesGamePick> pick = picks[unpicked[0]];
        pick->sceneObject()->component<TouchArea>()->setEnabled(false);
        const Shared<PickemPickFloat> entry = pickData[picksPicked];
        co_yield StartCoroutine(pick->animatePick(entry->credits, entry->isBonus, true));
        if (!skippable->isSkipping)
            Audio::play(Audio::soundMap("reveal_not_chosen"));
        co_yield StartCoroutine(skippable->wait(TIME_BETWEEN_REVEALS));
        unpicked.removeAt(0);
        ++picksPicked;
    }
    co_yield StartCoroutine(payEndAward());
    co_yield StartCoroutine(showSummary());
}

Routine RaceToRichesGame::payEndAward()
{
    // Without every slot lit the end award is not paid, and a short pause lets the player see the
    // revealed board before the summary.
    if (!areAllMajorsLit()) {
        co_yield RuxoWaitForSeconds(1);
        co_return;
    }
    // The subclass's celebration must finish before the amount appears.
    co_yield StartCoroutine(animateAllMajorsPicked());
    finalAmountLabel->setText(CreditsEconomy::convertCredits(endAward));
    finalAmountAnimation->play("Final Win Amount");
    Audio::play("rollup_PTR");
    co_yield StartCoroutine(
        SlotUtils::rollup(winAmount, winAmount + endAward, totalAmountLabel, false, endAwardRollupSeconds, true, true));
    winAmount += endAward;
    Audio::play("rollup_term_PTR");
    co_yield RuxoWaitForSeconds(1);
}

Routine RaceToRichesGame::showSummary()
{
    Tween::scaleTo(mainContent, Vec3::zero(), {.time = pageSeconds, .ease = Ease::InBack});
    co_yield RuxoWaitForSeconds(pageSeconds);
    mainContent->setActive(false);
    Audio::play(summarySound);
    // Shows as many items as slots were lit: with 2 lit, items 0 and 1 are on and the rest off.
    for (int i = 0; i < summaryItems.count(); ++i)
        summaryItems[i]->setActive(i < majorPicksPicked);
    summaryAmountLabel->setText(CreditsEconomy::convertCredits(winAmount));
    // Shrunk before it is switched on, so that the page does not appear at full size for a frame
    // before it grows.
    summary->transform()->setLocalScale(Vec3::one() * 0.1f);
    summary->setActive(true);
    co_yield nextFrame;
    Tween::scaleTo(summary, Vec3::one(), {.time = pageSeconds, .ease = Ease::OutBack});
}

void RaceToRichesGame::collectClicked()
{
    // A second tap on the button must not pay again.
    if (std::exchange(didCollect, true))
        return;
    SlotsPlayer::instance()->credits->collect(
        winAmount, PrizeSource::RaceToRichesGame, "path to riches game", true, true);
    // The map's reopening is passed on to RoutineRunner, so it outlives this dialog, which closes
    // on the next line.
    StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(winAmount));
    Dialog::close(this);
}

} // namespace casino
