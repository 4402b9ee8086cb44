/*
 * Runs the final wheel, which multiplies the player's total bets by the multiplier it lands on.
 * showDialog decides between a real spin and a view-only wheel, and setSpinInfo delivers the
 * result, before or after the dialog opens; both work through static state. Once the result is in,
 * setupSpin computes the stop angle and the prize, initSpin starts the spinner, update drives it,
 * and onWheelSpinComplete reveals the total. The credits are paid in close.
 */
#include "features/quests/PTRWheelDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFeed.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PTRWheelSpinner.h"
#include "features/quests/PathToRiches.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/buttons/ButtonHandler.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PTRWheelDialog, DialogBase);
REGISTER_RESET(PTRWheelDialog);

namespace {

constexpr const char* LOGO_MATERIAL = "Features/Boulevard To Riches/{0}/Materials/Logo {0}";
constexpr const char* WHEEL_BUTTON_MATERIAL = "Features/Boulevard To Riches/{0}/Materials/Wheel Button {0}";
constexpr float SOUND_FADE = 0.3f;

// klass stands last so that callers can leave it out, but LogCount takes it straight after phylum.
void count(const std::string& phylum, const std::string& family, const std::string& genus, int64_t value = 1,
    const std::string& klass = "")
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", phylum, klass, family, genus, value);
}

void stopPlaying(const std::string& key)
{
    if (const Ref<PlayingAudio> playing = Audio::findPlayingAudio(key))
        Audio::stopSound(playing, SOUND_FADE);
}

} // namespace

void PTRWheelDialog::describe(Description<PTRWheelDialog>& type)
{
    type.field("wheelParent", &PTRWheelDialog::wheelParent)
        .field("wheelWedgeLabels", &PTRWheelDialog::wheelWedgeLabels)
        .field("themeIconRenderer", &PTRWheelDialog::themeIconRenderer)
        .field("wheelCenter", &PTRWheelDialog::wheelCenter)
        .field("spinButtonText", &PTRWheelDialog::spinButtonText)
        .field("collectButtonText", &PTRWheelDialog::collectButtonText)
        .field("betText", &PTRWheelDialog::betText)
        .field("multiplierText", &PTRWheelDialog::multiplierText)
        .field("totalText", &PTRWheelDialog::totalText)
        .field("timeRemainingText", &PTRWheelDialog::timeRemainingText)
        .field("okButton", &PTRWheelDialog::okButton)
        .field("wheelCenterButton", &PTRWheelDialog::wheelCenterButton)
        .field("closeButton", &PTRWheelDialog::closeButton)
        .field("noSpinObjects", &PTRWheelDialog::noSpinObjects)
        .field("timerContainer", &PTRWheelDialog::timerContainer)
        .field("fireworksObjects", &PTRWheelDialog::fireworksObjects)
        .field("LoadingMsgParent", &PTRWheelDialog::LoadingMsgParent)
        .field("preSpinObjects", &PTRWheelDialog::preSpinObjects)
        .field("postSpinObjects", &PTRWheelDialog::postSpinObjects)
        .field("spinPointerOffset", &PTRWheelDialog::spinPointerOffset)
        .method("onClickSpin_NoArgs", &PTRWheelDialog::onClickSpin_NoArgs)
        .method("onClickClose", &PTRWheelDialog::onClickClose);
}

// The mode is settled here, before the dialog exists, and init reads it. A wheel that was already
// spun opens view-only even when canSpin is true.
void PTRWheelDialog::showDialog(bool canSpin)
{
    allowSpinning = canSpin && !PathToRiches::userSpunFinalWheel;
    ToDoList::addDialog(DIALOG_TYPE, nullptr, !allowSpinning);
}

// The result is kept in static fields so that it can come at either time: an open wheel that
// awaits it is set up at once, and otherwise init finds hasSpinResult set.
void PTRWheelDialog::setSpinInfo(int spinTargetMultiplier, int64_t bets)
{
    spinResultMultiplier = spinTargetMultiplier;
    totalBets = bets;
    hasSpinResult = true;
    if (const Held<PTRWheelDialog> wheel = current; wheel && wheel->allowSpinning)
        wheel->setupSpin(false);
}

void PTRWheelDialog::resetStaticClassData()
{
    allowSpinning = true;
    spinResultMultiplier = -1;
    totalBets = 0;
    hasSpinResult = false;
}

// Labels the wedges by node and records the highest earned multiplier for the fanfare. A wedge
// counts as earned when its node exists and lies before the current index; the others read 1x or
// are hidden.
void PTRWheelDialog::initWheelWedges(
    const List<Ref<RichText>>& wedgeLabels, bool show1xLabels, bool showLastCompleteNodeAtTop)
{
    const int labelCount = wedgeLabels.count();
    const int done = PathToRiches::currentQuestNodeIndex;
    const int nodeCount = PathToRiches::nodeInfos.count();
    for (int i = 0; i < labelCount; ++i) {
        // Turns the order so that the last completed node takes the first label. With 3 done and 8
        // labels, label 0 shows node 2, label 1 node 3, and label 6 wraps round to node 0.
        const int n = showLastCompleteNodeAtTop && done >= 1 ? (i + done - 1) % labelCount : i;
        const bool isEarned = n < nodeCount && n < done;
        const Ref<RichText>& label = wedgeLabels[i];
        label->sceneObject()->setActive(true);
        const Ref<Transform>& parent = label->transform()->parent();
        // The label's parent holds the coloured wedge as its second child; a parent without one is
        // left as it is.
        if (parent && parent->childCount() > 1)
            parent->child(1)->sceneObject()->setActive(isEarned);
        if (isEarned) {
            const int multiplier = PathToRiches::nodeInfos[n]->awardMultiplier;
            label->setText(formatText("{0}x", multiplier));
            if (parent && parent->childCount() > 1)
                if (const Ref<Sprite> wedge = parent->child(1)->sceneObject()->component<Sprite>())
                    wedge->setColor(PathToRiches::getWheelWedgeColor(n, nodeCount).toColor());
            maxNodeMulti = std::max(maxNodeMulti, multiplier);
        } else if (show1xLabels) {
            label->setText("1x");
        } else {
            label->sceneObject()->setActive(false);
        }
    }
}

// Gives the angle in degrees for a wedge, shifted by the pointer's place and wrapped round the
// wheel. If there were 10 wedges and an inter-wedge offset of 0.5, wedge 9 with a pointer offset
// of 2 would give 1.5 / 10 * 360 = 54.
float PTRWheelDialog::stopRotationForWedge(int wedge, int pointerOffset)
{
    return ((wedge + pointerOffset) % WEDGE_COUNT + INTER_WEDGE_OFFSET) / WEDGE_COUNT * 360;
}

// Grades a win against the best earned multiplier, with integer division. For a maximum of 10, a
// 10 gives tier 4, 6 to 9 give 3, 3 to 5 give 2, and 1 or 2 give 1.
int PTRWheelDialog::fanfareTier(int multiplier, int maxMultiplier)
{
    if (multiplier == maxMultiplier)
        return 4;
    if (multiplier > maxMultiplier / 2)
        return 3;
    return multiplier > maxMultiplier / 4 ? 2 : 1;
}

void PTRWheelDialog::init()
{
    current = this;
    const std::string theme = PathToRiches::currentTheme;
    // The theme is appended to the members themselves, so init must run once per dialog or the
    // sound keys would carry the theme twice.
    music += theme;
    summarySound += theme;
    fanfare += theme;
    wheelSlowMusic += theme;
    okButton->registerEventDelegate({this, &PTRWheelDialog::onClickSpin});

    setMaterialOrHide(LOGO_MATERIAL, themeIconRenderer, true);
    collectButtonText->setText(Localize::text("spin"));
    setMaterialOrHide(WHEEL_BUTTON_MATERIAL, wheelCenter, false);

    if (allowSpinning) {
        // The key has to be read before the music stops, because close uses it to bring that music
        // back.
        if (const Ref<PlayingAudio> playing = Audio::currentMusicPlayer())
            previousMusicKey = playing->audioInfo()->keyName;
        Audio::stopMusic();
        Audio::playMusic(music, 2, 0, false);
        Audio::switchMusicKey(music);
        Audio::play(transitionSound + theme);
    }

    // Node order is kept here, without the turn that puts the last completed node first, because
    // pickTargetWedge treats a node's index as its wedge's index.
    initWheelWedges(wheelWedgeLabels, true, false);
    postSpinObjects->setActive(false);
    fireworksObjects->setActive(false);
    timerContainer->setActive(!allowSpinning);
    noSpinObjects->setActive(!allowSpinning);

    // A view-only wheel awaits no result: it shows the time left, its button reads OK, and init
    // ends before any spin is prepared.
    if (!allowSpinning) {
        StartCoroutine(refreshTimeLeft());
        collectButtonText->setText(Localize::text("ok"));
        preSpinObjects->setActive(false);
        LoadingMsgParent->setActive(false);
        return;
    }
    LoadingMsgParent->setActive(true);
    // The button stays off until setupSpin has a stop angle to give the spinner.
    enableSpinButton(false);
    preSpinObjects->setActive(false);
    // A result can arrive before the dialog opens; whatever it says, the wait is over.
    if (hasSpinResult)
        setupSpin(true);
}

// Loads a material for the current theme. A missing one is logged and hides the renderer when
// hideWhenMissing is set; otherwise the renderer keeps what it has. In that second mode a material
// that is found replaces the spin text, and the flag stops enableSpinButton from showing the text
// again.
void PTRWheelDialog::setMaterialOrHide(
    const std::string& pathFormat, const Ref<Renderer>& renderer, bool hideWhenMissing)
{
    const std::string path = formatText(pathFormat, PathToRiches::currentTheme);
    const Shared<Material> material = SkuResources::loadSkuSpecificResourceMaterial(path);
    if (!material) {
        if (hideWhenMissing) {
            logError(formatText("Couldn't find logo material: {0}", path));
            renderer->sceneObject()->setActive(false);
        }
        return;
    }
    renderer->setMaterials({material});
    if (!hideWhenMissing) {
        spinButtonText->sceneObject()->setActive(false);
        hasCustomWheelCenterImage = true;
    }
}

void PTRWheelDialog::setupSpin(bool fromInit)
{
    // Nothing is paid for a result that lacks its multiplier or its total.
    realAward = allowSpinning && spinResultMultiplier > 0 && totalBets > 0;
    int multiplier = spinResultMultiplier;
    if (!PathToRiches::nodeInfos.empty()) {
        // Without a usable result the wheel still needs somewhere to stop, so a random node's
        // multiplier is borrowed. It affects the angle alone: spinResultMultiplier stays unchanged
        // and the prize is 0.
        if (multiplier < 1) {
            multiplier = PathToRiches::nodeInfos[Random::range(0, PathToRiches::nodeInfos.count())]->awardMultiplier;
            logError(formatText("Spinning to fake spin multiplier target: {0}", multiplier));
        }
        finalSpinRotationDegrees = stopRotationForWedge(pickTargetWedge(multiplier), spinPointerOffset);
    }

    const std::string bets = CreditsEconomy::convertCredits(totalBets);
    betText->setText(realAward ? bets : bets + " (TEST)");
    multiplierText->setText("?");
    totalText->sceneObject()->setActive(false);
    // Total bets of 5,000 with a multiplier of 3 make 15,000. The text is filled in now but stays
    // hidden until the wheel stops.
    grandTotal = realAward ? totalBets * spinResultMultiplier : 0;
    totalText->setText(CreditsEconomy::convertCredits(grandTotal));

    canSpin = true;
    // When the result was there before the dialog opened, the loading message is dropped at once;
    // a player who has been looking at it gets a fade instead.
    if (fromInit) {
        LoadingMsgParent->setActive(false);
        preSpinObjects->setActive(true);
    } else {
        StartCoroutine(loadingFade());
    }
    // The close button goes away for the spin and returns in onWheelSpinComplete.
    closeButton->setActive(false);
    count("final_spin", "view", bets, 0);
    enableSpinButton(true);
}

// Chooses a wedge whose label shows the multiplier, at random where several do, so that the wheel
// stops on what the server's result says.
int PTRWheelDialog::pickTargetWedge(int multiplier)
{
    const int done = PathToRiches::currentQuestNodeIndex;
    // The 1x wedges are those from the current index on: with 3 done, any from 3 to the last. The
    // min keeps the range from being empty when the index reaches the wedge count.
    if (multiplier == 1)
        return Random::range(std::min(done, WEDGE_COUNT - 1), WEDGE_COUNT);
    List<int> matches;
    for (int i = 0; i < std::min(done, PathToRiches::nodeInfos.count()); ++i) {
        if (PathToRiches::nodeInfos[i]->awardMultiplier == multiplier)
            matches.push_back(i);
    }
    if (!matches.empty())
        return matches[Random::range(0, matches.count())];
    // No earned node has this multiplier, so the known ones are logged and the wheel falls back to
    // wedge 0.
    List<std::string> all;
    for (const Shared<PTRNodeInfo>& node : PathToRiches::nodeInfos)
        all.push_back(toText(node->awardMultiplier));
    logError(formatText("Can't find target spin multiplier {0} in challenge node array! ({1}), "
                        "PathToRiches.currentQuestNodeIndex: {2}",
        multiplier, join(all, ","), done));
    return 0;
}

// Both fades run side by side. The loading message is switched off a second later, when it has had
// time to fade.
Routine PTRWheelDialog::loadingFade()
{
    preSpinObjects->setActive(true);
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({preSpinObjects}, 0, 1, 1, true));
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({LoadingMsgParent}, 1, 0, 1, true));
    co_yield RuxoWaitForSeconds(1);
    LoadingMsgParent->setActive(false);
}

// Started for the view-only wheel alone; it renews the text each second and leaves it unchanged
// while there is no timer.
Routine PTRWheelDialog::refreshTimeLeft()
{
    while (true) {
        if (PathToRiches::timerRange)
            timeRemainingText->setText(PathToRiches::timerRange->timeRemainingFormatted());
        co_yield RuxoWaitForSeconds(1);
    }
}

// One handler serves the whole life of the button: it spins while a spin is ready, and closes the
// dialog once allowSpinning is false, which holds both after the spin and on a view-only wheel.
void PTRWheelDialog::onClickSpin(Shared<Dict> args)
{
    if (canSpin && allowSpinning) {
        initSpin();
        return;
    }
    // While the result is awaited the wheel's own button does nothing, as the disabled one beside it.
    if (allowSpinning)
        return;
    count("gameboard", "ok", "click");
    Dialog::close();
}

void PTRWheelDialog::onClickSpin_NoArgs()
{
    onClickSpin(nullptr);
}

void PTRWheelDialog::onClickClose()
{
    Dialog::close();
}

void PTRWheelDialog::initSpin()
{
    if (!canSpin)
        return;
    count("final_spin", "spin", "click");
    // Cleared before the spinner is made, so a second call returns at the check above instead of
    // starting another spin.
    canSpin = false;
    spinner = makeShared<PTRWheelSpinner>(wheelParent, finalSpinRotationDegrees,
        Delegate<void()>{this, &PTRWheelDialog::onWheelSpinComplete}, false, DECELERATION, 0, true);
    Audio::stopMusic();
    Audio::play(wheelSlowMusic);
    Audio::switchMusicKey(wheelSlowMusic);
    enableSpinButton(false);
}

// Keeps both buttons and canSpin in step, so canSpin also turns true after the spin, when the
// button is there to collect.
void PTRWheelDialog::enableSpinButton(bool enable)
{
    wheelCenterButton->setEnabled(enable);
    okButton->setEnabled(enable);
    canSpin = enable;
    spinButtonText->sceneObject()->setActive(enable && !hasCustomWheelCenterImage);
}

void PTRWheelDialog::onWheelSpinComplete()
{
    const int multiplier = spinResultMultiplier;
    count("final_spin", "end", toText(multiplier), grandTotal * CreditsEconomy::economyMultiplier());
    stopPlaying("decel_wheel");
    stopPlaying("loop_wheel");

    // The fanfare's key has a place for the tier, which is known only now.
    fanfare = replaceAll(fanfare, "{0}", toText(fanfareTier(multiplier, maxNodeMulti)));
    Audio::play(fanfare);
    // The summary begins one second before the fanfare ends: a clip of 4 seconds gives a delay of
    // 3.
    Audio::playWithDelay(summarySound, Audio::getAudioClipLength(fanfare) - 1);
    Audio::switchMusicKeyImmediate("", 0);

    fireworksObjects->setActive(true);
    spinner.reset();
    totalText->sceneObject()->setActive(true);
    multiplierText->setText(CommonText::formatNumber(multiplier));
    if (multiplier != 1)
        postSpinObjects->setActive(true);
    // Must come before the button is enabled again: that sets canSpin, and with allowSpinning
    // still true the next click would spin instead of collecting.
    allowSpinning = false;
    closeButton->setActive(true);
    enableSpinButton(true);
    // The centre now collects too, so it must not go on inviting a second spin.
    spinButtonText->setText(Localize::textUpper("collect"));
    // Makes a later showDialog open the wheel view-only.
    PathToRiches::userSpunFinalWheel = true;
    collectButtonText->setText(Localize::text("collect_and_share"));
}

void PTRWheelDialog::update()
{
    if (spinner)
        spinner->updateWheel();
}

void PTRWheelDialog::close()
{
    Audio::stopAll(SOUND_FADE);
    if (!allowSpinning)
        count("gameboard", "close", "click");
    // The exchange clears realAward as it is read, so a second close cannot pay again. The flag
    // dates from setupSpin, so the payment depends on a valid result and not on the wheel having
    // stopped.
    if (std::exchange(realAward, false)) {
        if (SlotsPlayer::isFacebookUser())
            FacebookFeed::postPTRWin();
        SlotsPlayer::instance()->credits->collect(
            grandTotal, PrizeSource::PathToRichesWheel, "PTR Final Wheel Reward", true, true);
    }

    // An open board has first claim on the music, then a running slot game; with neither, the
    // music noted in init resumes.
    const Held<PTRGameBoardDialog> board = PTRGameBoardDialog::instance();
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance(); game && !board)
        game->playBgMusic();
    else if (board)
        board->playPTRMusic();
    else if (!previousMusicKey.empty()) {
        Audio::playMusic(previousMusicKey, 2, 0, false);
        Audio::switchMusicKey(previousMusicKey);
    }
}

void PTRWheelDialog::onDestroy()
{
    // A newer wheel may have taken the place in its own init, and this one must not clear it.
    if (current.get() == this)
        current = nullptr;
}

} // namespace casino
