/*
 * Drives the bar under the reels: the bet, the spin and stop buttons, autospins, the side tags and
 * the slides between the normal and the free spins' panel. A click on the bet ends in setWager,
 * which clamps and stores an index into wagerList and hands the new bet on to the active game.
 * setButtons exchanges spin for stop as a spin begins and ends. Panels hide by layer rather than
 * by being switched off, and slide only after their anchors are released. What the rest of the
 * game asks of the panel goes through the one instance that onCreate records.
 */
#include "slots/display/SpinPanel.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusSpinPanel.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/DialogBase.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Anchor.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/display/SpinPanelMVL.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace casino {

REGISTER_COMPONENT(SpinPanel, RuxoCoroutineBehaviour);

REGISTER_RESET(SpinPanel);

namespace {

/// The base game is the one playing and its reels have come to rest.
bool isBaseGameAtRest()
{
    const Held<SlotBaseGame> base = SlotBaseGame::instance();
    // During free spins with a game of their own the active game is another object, so the
    // comparison fails even while the base game's reels stand still.
    return base && base->engine && ReelGame::activeGame().get() == base.get() && base->engine->isStopped();
}

constexpr float SPIN_BUTTON_THROB_DELAY = 15;
const std::string INCREASE_BET_SOUND_PREFIX = "increasebet";
constexpr const char* INCREASE_BET_MAX_SOUND = "increasebetMax";
constexpr const char* DEFAULT_BUTTON_SOUND_KEY = "default_button";
constexpr const char* MAX_BET_0_SOUND = "maxbet0";
constexpr const char* MAX_BET_LOC_KEY = "max_bet";
constexpr const char* TOTAL_BET_LOC_KEY = "total_bet";
constexpr float foldedScale = 0.01f;

// Set by onCreate; until then instance(), jxt() and mvl() have nothing to give.
Ref<SpinPanel> thePanel;

/// The bet in place when a machine is left, by its place in the list, is the one that the next machine starts on. It is
/// the player's, so a reset, as a connect or a new session after a long time away brings, and a new start keep it:
/// it lives in the settings. The first of the list is kept as any other: a player who went down to it met the
/// balance's choice again, 500,000 where they had left 1,000.
std::optional<int> backupWagerIndex()
{
    // Asking for the key first tells a stored index of 0, the lowest bet, from no bet stored yet.
    // chooseInitialBet falls back on the balance in the second case alone.
    if (!Settings::has(SpinPanel::BACKUP_WAGER_INDEX_KEY))
        return std::nullopt;
    return Settings::getInt(SpinPanel::BACKUP_WAGER_INDEX_KEY);
}

/// The buttons that come and go with a spin wait far below the screen.
void setInPlace(const Ref<SceneObject>& button, bool isShown)
{
    // The button stays active and keeps its state while it is away. Its place of rest must be y =
    // 0 under its parent, as that is where it comes back to.
    CommonTransform::setY(button->transform(), isShown ? 0 : -10000);
}

// The tags left and right of the reels show the same text, so one call fills both.
void setAll(const List<Ref<RichText>>& labels, const std::string& text)
{
    for (const Ref<RichText>& label : labels)
        label->setText(text);
}

std::string getBetChangeSound(int changeBetIterator, bool isIncreasingBet)
{
    static const List<std::string> rising = {INCREASE_BET_SOUND_PREFIX + "0", INCREASE_BET_SOUND_PREFIX + "2",
        INCREASE_BET_SOUND_PREFIX + "3", INCREASE_BET_SOUND_PREFIX + "4", INCREASE_BET_MAX_SOUND};
    // Raising walks the list forwards and lowering walks it backwards from its end. With five
    // sounds, a first raise (0) gives step 0 and a third (2) step 2; a first lowering (0) gives
    // step 4, the max sound, and a third (-2) step 2. A run longer than the list falls back to the
    // default button's sound.
    const int step = isIncreasingBet ? changeBetIterator : rising.count() - 1 + changeBetIterator;
    return rising.hasIndex(step) ? rising[step] : Audio::soundMap(DEFAULT_BUTTON_SOUND_KEY);
}

void noteActivity()
{
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->idleTimer = Time::gameTime();
}

void countAction(const std::string& family)
{
    // The bet is read at the moment of the call, so a caller that changes the bet has to do so
    // before it counts the action.
    StatsManager::Instance()->LogCount("game_actions", "spin", StatsManager::getGameTheme(),
        StatsManager::getGameName(), family, "click", SpinPanel::betAmount());
}

/// Where a point of the interface shows on the screen, in pixels from the bottom.
std::optional<float> screenYOf(const Ref<Transform>& point)
{
    // The camera is the one found for the point's own object, since the same position gives other
    // pixels through another camera. A missing point or camera gives none, and sideInfoArea then
    // has no area to offer.
    const Ref<Camera> camera = point ? WidgetExt::getObjectCamera(point->sceneObject()) : nullptr;
    if (!camera)
        return std::nullopt;
    return camera->worldToScreenPoint(point->position()).y;
}

float reelsAreaTop(bool isFreeSpinGame)
{
    // Heights are measured from the middle of the screen. Free spins take the screen's upper end,
    // half its height, and do not touch the Overlay; the base game's reels end at the top bar's
    // lower edge.
    return isFreeSpinGame ? WidgetExt::effectiveScreenHeight() / 2
                          : Overlay::instance()->top->bottomEdge->localPosition().y;
}

} // namespace

void SpinPanel::describe(Description<SpinPanel>& type)
{
    // The names are paired with the members by hand. Two fields of one type whose names were
    // swapped would still build, so a new line needs its string checked against its member.
    type.method("clickBetUp", &SpinPanel::clickBetUp)
        .method("clickBetDown", &SpinPanel::clickBetDown)
        .method("clickMaxBet", &SpinPanel::clickMaxBet)
        .method("clickSpin", &SpinPanel::clickSpin)
        .method("clickStop", &SpinPanel::clickStop)
        .method("clickPaytable", &SpinPanel::clickPaytable)
        .method("toggleTestGUI", &SpinPanel::toggleTestGUI)
        .method("clickAutoSpin", &SpinPanel::clickAutoSpin)
        .method("click10", &SpinPanel::click10)
        .method("click25", &SpinPanel::click25)
        .method("click50", &SpinPanel::click50)
        .method("click100", &SpinPanel::click100)
        .method("closeAutoSpinCount", &SpinPanel::closeAutoSpinCount)
        .field("normalSpinPanel", &SpinPanel::normalSpinPanel)
        .field("bonusSpinPanel", &SpinPanel::bonusSpinPanel)
        .field("winningsAmountLabel", &SpinPanel::winningsAmountLabel)
        .field("totalBetAmountLabel", &SpinPanel::totalBetAmountLabel)
        .field("messageLabel", &SpinPanel::messageLabel)
        .field("spinButton", &SpinPanel::spinButton)
        .field("stopButton", &SpinPanel::stopButton)
        .field("backgroundWingsWidth", &SpinPanel::backgroundWingsWidth)
        .field("freeSpinsBackgroundWingsWidth", &SpinPanel::freeSpinsBackgroundWingsWidth)
        .field("topEdge", &SpinPanel::topEdge)
        .field("normalWinningsObjectTransform", &SpinPanel::normalWinningsObjectTransform)
        .field("bonusWinningsObjectTransform", &SpinPanel::bonusWinningsObjectTransform)
        .field("bonusGameTypeLabel", &SpinPanel::bonusGameTypeLabel)
        .field("totalBetTitleLabel", &SpinPanel::totalBetTitleLabel)
        .field("betUpButton", &SpinPanel::betUpButton)
        .field("betDownButton", &SpinPanel::betDownButton)
        .field("maxBetButton", &SpinPanel::maxBetButton)
        .field("maxBetSparkleVFX", &SpinPanel::maxBetSparkleVFX)
        .field("autoSpinButton", &SpinPanel::autoSpinButton)
        .field("autoSpinCountPanel", &SpinPanel::autoSpinCountPanel)
        .field("autoSpinCountMask", &SpinPanel::autoSpinCountMask)
        .field("autoSpinActive", &SpinPanel::autoSpinActive)
        .field("autoSpinCountLabel", &SpinPanel::autoSpinCountLabel)
        .field("sideInfoParent", &SpinPanel::sideInfoParent)
        .field("lowerLeftSideInfoParent", &SpinPanel::lowerLeftSideInfoParent)
        .field("lowerRightSideInfoParent", &SpinPanel::lowerRightSideInfoParent)
        .field("upperLeftSideInfoParent", &SpinPanel::upperLeftSideInfoParent)
        .field("upperRightSideInfoParent", &SpinPanel::upperRightSideInfoParent)
        .field("sideInfoNumber", &SpinPanel::sideInfoNumber)
        .field("sideInfoText", &SpinPanel::sideInfoText)
        .field("upperSideInfoNumber", &SpinPanel::upperSideInfoNumber)
        .field("upperSideInfoText", &SpinPanel::upperSideInfoText);
}

Held<SpinPanel> SpinPanel::instance()
{
    return thePanel;
}

Ref<SpinPanelJXT> SpinPanel::jxt()
{
    // Empty when the panel in place is of another kind, so the caller has to check before use.
    return thePanel.as<SpinPanelJXT>();
}

Ref<SpinPanelMVL> SpinPanel::mvl()
{
    return thePanel.as<SpinPanelMVL>();
}

void SpinPanel::resetStaticClassData()
{
    // The bet last chosen outlives a reset: the game's own reset does not change the player's bet.
}

int64_t SpinPanel::betAmount()
{
    // 0 outside a base game, as in a gifted bonus that runs without one.
    return SlotBaseGame::instance() ? SlotBaseGame::instance()->betAmount() : 0;
}

void SpinPanel::setButtons(bool isEnabled)
{
    // The new state is recorded before anything else, because refreshBetButtons reads
    // isButtonsEnabled. The old one tells a real change from a repeated call.
    const bool isChanged = std::exchange(isButtonsEnabled, isEnabled) != isEnabled;
    if (isChanged) {
        // Only a real change restarts the wait, so repeated calls with the same state do not put
        // the throb off. Without a timer, while the buttons are off, update leaves the spin button
        // alone.
        spinButtonThrobTimer = isEnabled ? makeShared<GameTimer>(SPIN_BUTTON_THROB_DELAY) : nullptr;
        // The throb can stop at any point of its pulse, and the button would keep that size.
        spinButton->transform()->setLocalScale(Vec3::one());
    }
    refreshBetButtons(currentWagerIndex, wagerList.count());
    autoSpinButton->setClickable(isEnabled);
    // Spin and stop change places in the same call, so one of the two is in reach at a time.
    setInPlace(spinButton->sceneObject(), isEnabled);
    setInPlace(stopButton->sceneObject(), !isEnabled);
    // A spin's start arms the stop button (see openSpin); a later call within a base game's spin whose reels rest, as
    // a big win or a jackpot makes, leaves it as the resting reels have left it.
    if (isChanged || isEnabled || !isBaseGameAtRest())
        stopButton->setClickable(true);
}

void SpinPanel::openSpin()
{
    // The buttons may have been off already, and the reels still rest: a cascade's last free spin greys the stop
    // button, and a run of autospins that brought the free spins goes on after them, with its STOP as the only way out.
    stopButton->setClickable(true);
}

void SpinPanel::disarmStop()
{
    if (stopButton)
        stopButton->setClickable(false);
}

void SpinPanel::setWager(int newWagerIndex)
{
    // Callers may pass an index one past either end: with ten bets, 10 becomes 9 and -1 becomes 0.
    // The lower bound is applied last, so an empty list gives 0 rather than -1, and
    // handleWagerChange then finds no bet at that index. A stored index from a longer list is
    // brought back into range here too.
    currentWagerIndex = std::max(0, std::min(newWagerIndex, wagerList.count() - 1));
    Settings::setInt(BACKUP_WAGER_INDEX_KEY, currentWagerIndex);
    handleWagerChange();
}

void SpinPanel::updateMaxBet()
{
    // The index stays where it is while the list may grow around it. A player on the last of ten
    // bets is no longer at the maximum once there are twelve: the title changes back and the raise
    // button works again.
    loadWagers();
    handleWagerChange();
}

void SpinPanel::handleWagerChange()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    // The panel can be asked before a game is active, as from onCreate. The index is then already
    // kept, and a later call brings the labels and the game into line with it.
    if (!wagerList.hasIndex(currentWagerIndex) || !game)
        return;
    showBetChoice(currentWagerIndex, wagerList.count());
    const int64_t wager = wagerList[currentWagerIndex];
    // The game takes the new wager before its multiplier is set and its modules are told, so both
    // find it in place. The old one is needed for the comparison in refreshQualifiedStatus.
    const int64_t oldWager = std::exchange(game->currentWager, wager);
    totalBetAmountLabel->setText(CreditsEconomy::convertCredits(wager, true));
    refreshQualifiedStatus(oldWager, wager);
    game->setMultiplier(SlotsWagerSets::getMultiplierForGameWagerSetValue(GameState::gameKey(), wager));
    // Modules hear of the change last, when the label, the wager and the multiplier already agree.
    for (const auto& module : game->modulesThat(&SlotModule::needsToExecuteOnWagerChange, wager))
        module->executeOnWagerChange(wager);
}

void SpinPanel::clickBetUp()
{
    noteActivity();
    setWager(currentWagerIndex + 1);
    // changeBetIterator counts a run of clicks in one direction: above 0 for raises, below 0 for
    // lowerings. After three lowerings it is -3, and a raise starts again at 0 with the first
    // sound.
    changeBetIterator = std::max(changeBetIterator, 0);
    // Asked after setWager, so it is the bet just reached that decides. A click on the highest bet
    // plays the max sound again.
    Audio::play(isAtMaxBet() ? MAX_BET_0_SOUND : getBetChangeSound(changeBetIterator, true));
    ++changeBetIterator;
}

void SpinPanel::clickBetDown()
{
    noteActivity();
    setWager(currentWagerIndex - 1);
    // The mirror of clickBetUp: a run of raises is cut back to 0, so the first lowering starts
    // from the top of the sounds and the next ones go down from there.
    changeBetIterator = std::min(changeBetIterator, 0);
    Audio::play(currentWagerIndex == 0 ? "decreasebet0" : getBetChangeSound(changeBetIterator, false));
    --changeBetIterator;
}

void SpinPanel::clickMaxBet()
{
    if (!ReelGame::activeGame() || !ReelGame::activeGame()->slotGameData)
        return;
    if (wagerList.empty())
        return logError("Using flat wagers but they aren't setup");
    // Outside the experiment the bet is raised at once; inside it, confirmMaxBet waits for the
    // dialog's answer.
    if (!ExperimentWrapper::ConfirmMaxBet::isInExperiment())
        return confirmMaxBet();

    const DialogBase::AnswerDelegate answered{this, [this](Shared<Dict> args) {
                                                  // "1" stands for the first option, the yes. Any
                                                  // other answer, or none, leaves the bet as it is.
                                                  if (args->getWithDefault(D::ANSWER, "") == "1")
                                                      confirmMaxBet();
                                              }};
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("confirm_max_bet"), D::MESSAGE,
        Localize::text("confirm_max_bet_of_{0}", CreditsEconomy::convertCredits(wagerList.back(), true)), D::OPTION1,
        Localize::textUpper("yes"), D::OPTION2, Localize::textUpper("no"), D::CALLBACK, answered));
}

void SpinPanel::setMultiplier(int newIndex)
{
    // newIndex is a place in multiplierList, not a multiplier, and is clamped as setWager clamps
    // its own.
    currentMultiplier = std::max(0, std::min(newIndex, multiplierList.count() - 1));
    handleMultiplierChange();
}

void SpinPanel::handleMultiplierChange()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!multiplierList.hasIndex(currentMultiplier) || !game)
        return;
    showBetChoice(currentMultiplier, multiplierList.count());
    // Read before the game is changed, since the comparison below and refreshQualifiedStatus both
    // need the multiplier that was in force.
    const int64_t oldMultiplier = game->multiplier();
    const int64_t multiplier = multiplierList[currentMultiplier];
    if (multiplier != oldMultiplier)
        game->setMultiplier(multiplier);
    refreshQualifiedStatus(oldMultiplier, multiplier);
}

void SpinPanel::capMultiplierList()
{
    // A negative limit means that there is no cap.
    if (Glb::MAX_BET_AMOUNT < 0)
        return;
    if (multiplierList.empty()) {
        Data::showIssue(
            "No multipliers are defined for game " + GameState::gameKey() + ". This means the game won't work right.",
            true);
        return;
    }
    // Needs an active game with its data in place, as the bets are worked out from there.
    const auto gameData = ReelGame::activeGame()->slotGameData;
    // Counting starts at 1, so the lowest multiplier survives even a limit below its bet and the
    // list does not become empty. The count stops at the first bet above the limit, which relies
    // on a rising list: bets of 100, 200 and 500 under a limit of 250 keep two.
    int kept = 1;
    while (multiplierList.hasIndex(kept) && gameData->getBetAmount(multiplierList[kept]) <= Glb::MAX_BET_AMOUNT)
        ++kept;
    multiplierList.resize(kept);
}

void SpinPanel::clickSpin()
{
    countAction("spin");
    // In a game that is not a base game the click is counted but starts no spin.
    if (const Ref<SlotBaseGame> game = ReelGame::activeGame().as<SlotBaseGame>())
        game->validateSpin(false, false, SlotReel::ESpinDirection::Down);
}

void SpinPanel::clickStop()
{
    // Greyed before the game hears of the tap, so that a second tap does not ask for the same stop
    // again. openSpin or setButtons arms it once more.
    disarmStop();
    if (const Ref<ReelGame> game = ReelGame::activeGame())
        game->stopSpin();
}

void SpinPanel::clickPaytable()
{
    PaytablesDialog::showDialog(false);
    Audio::play("minimenuclose0");
}

void SpinPanel::toggleTestGUI(bool isChecked)
{
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->testGUI = isChecked;
}

void SpinPanel::clickAutoSpin()
{
    setPickerOpen(true);
    // The picker is opened first and then flattened to a hundredth of its height, from which it
    // springs up to its full size.
    autoSpinCountPanel->transform()->setLocalScale({1, foldedScale, 1});
    Tween::scaleTo(autoSpinCountPanel, Axes::y(1), {.time = 0.25f, .ease = Ease::OutElastic});
    Audio::play(Audio::soundMap("autospinopen"));
}

void SpinPanel::clickAutoSpinAmount(int amount)
{
    // The buttons change places before the game starts its run. Should the game report a count of
    // 0 from within the start, resetAutoSpinUI would still have the last word.
    setInPlace(autoSpinButton->sceneObject(), false);
    setInPlace(effectiveAutoSpinActive(), true);
    ReelGame::activeGame()->startAutoSpin(amount);
    closeAutoSpinCount();
    StartCoroutine(CommonEffects::throb(effectiveAutoSpinActive(), 1.1f, 0.25f));
    Audio::play(Audio::soundMap("autospin"));
}

void SpinPanel::closeAutoSpinCount()
{
    // The picker counts as open until the fold has ended: isAutoSpinPanelActive is not cleared
    // here, and the rest is left to finishCloseAutoSpinCount when the tween completes.
    Tween::scaleTo(autoSpinCountPanel, Axes::y(foldedScale),
        {.time = 0.15f, .ease = Ease::Linear, .onComplete = {this, &SpinPanel::finishCloseAutoSpinCount}});
}

void SpinPanel::setAutoCount(int count)
{
    effectiveAutoSpinCountLabel()->setText(formatText("{0} {1}", count, Localize::textUpper("auto")));
    // The run is over at 0: the autospin button comes back and the running display leaves.
    if (count == 0)
        resetAutoSpinUI();
    // The bonus panel, where there is one, shows the bare number without the word beside it.
    if (BonusSpinPanel::instance())
        BonusSpinPanel::instance()->spinCountLabel->setText(std::to_string(count));
}

void SpinPanel::resetAutoSpinUI()
{
    setInPlace(autoSpinButton->sceneObject(), true);
    setInPlace(effectiveAutoSpinActive(), false);
}

void SpinPanel::setMessageText(const std::string& msg)
{
    messageLabel->setText(msg);
}

void SpinPanel::modifyBonusGameLabel(const std::string& customText)
{
    // Despite its name customText goes through Localize, so it is a localization key.
    bonusGameTypeLabel->setText(Localize::textUpper(customText));
}

void SpinPanel::showPanel(Type type)
{
    // Everything is hidden first, so a change of type cannot leave two panels showing. This takes
    // the side tags' parent and the jackpot overlay with it.
    hidePanels();
    setShown(panelOf(type), true);
    if (type == Type::FREE_SPINS)
        nameFreeSpinsCounter();
    // The overlay belongs to the normal panel; hidePanels has just put it away, so it has to be
    // shown again here.
    if (type == Type::NORMAL && isShowingSpecialWinOverlay())
        Overlay::instance()->jackpotMystery->show();
}

void SpinPanel::nameFreeSpinsCounter()
{
    // Free spins that a base game plays on its own reels have no free-spin game to name their counter.
    if (BonusSpinPanel::instance() && BonusSpinPanel::instance()->spinsRemainingLabel)
        BonusSpinPanel::instance()->spinsRemainingLabel->setText(
            Localize::textUpper(FreeSpinGame::instance() ? FreeSpinGame::instance()->spinsRemainingLabelLocalizationKey
                                                         : std::string("spins_remaining")));
}

void SpinPanel::hidePanels()
{
    for (const Ref<SceneObject>& group : {normalSpinPanel, bonusSpinPanel, sideInfoParent})
        setShown(group, false);
    if (isShowingSpecialWinOverlay() && Overlay::instance())
        Overlay::instance()->jackpotMystery->hide();
}

void SpinPanel::showSideInfo(bool doShow)
{
    // The layer of the parent decides at once whether the tags can be seen. Which of them are
    // active is settled by the routine below, which may first have to wait for a game.
    setShown(sideInfoParent, doShow);
    StartCoroutine(showSideInfoOfGame());
}

void SpinPanel::setSideInfo(int number, const std::string& localizationKey, bool show)
{
    // One number and text for the lower row; setDualSideInfo fills these same labels with its
    // bottom pair.
    showSideInfo(show);
    setAll(sideInfoText, Localize::textUpper(localizationKey));
    setAll(sideInfoNumber, CommonText::formatNumber(number));
}

void SpinPanel::showDualSideInfo(bool doShow)
{
    constexpr float lowerRowDrop = 260;
    setShown(sideInfoParent, doShow);
    // The upper row is switched by its active state as well as by its parent's layer, since a
    // machine with one row shares that parent.
    SafeSet::sceneObjectListActive({upperLeftSideInfoParent, upperRightSideInfoParent}, doShow);
    // Once only: the lower row would otherwise sink further with each call.
    if (std::exchange(hasDualSideInfo, true))
        return;
    // The row gives up its place to the upper one: a tag at 0 goes to -260. This happens on the
    // first call even if that call hides the tags, and the flag set above also lets
    // keepSideInfoClear place the upper row.
    for (const Ref<SceneObject>& lower : {lowerLeftSideInfoParent, lowerRightSideInfoParent})
        CommonTransform::setY(lower->transform(), lower->transform()->localPosition().y - lowerRowDrop);
}

List<Ref<SceneObject>> SpinPanel::shownSideInfo() const
{
    List<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& tag :
        {lowerLeftSideInfoParent, lowerRightSideInfoParent, upperLeftSideInfoParent, upperRightSideInfoParent}) {
        // SideInfoDodge folds a tag by scaling it to 0 and leaves it active, so the active state
        // alone would count folded tags as shown.
        if (tag && tag->isActive() && tag->transform()->localScale().x > 0)
            shown.push_back(tag);
    }
    return shown;
}

void SpinPanel::shadeSideInfo(float shade)
{
    shadeBesideTheReels(sideInfoParent, shade);
}

void SpinPanel::shadeBesideTheReels(const Ref<SceneObject>& piece, float shade)
{
    // What a big win's shade leaves of what lies under it.
    constexpr float alphaUnderShade = 0.2f;
    if (!piece)
        return;
    // A piece comes without a panel of its own until the first celebration needs one.
    const Ref<Panel> fade = shade > 0 ? piece->componentOrAdd<Panel>() : piece->component<Panel>();
    // With alphaUnderShade at 0.2, a shade of 0.5 gives 1 - 0.5 * 0.8 = 0.6, a full shade 0.2 and
    // no shade 1. A piece that was never shaded has no panel and needs none for a shade of 0; one
    // that has it is brought back to full strength.
    if (fade)
        fade->setAlpha(1 - std::clamp(shade, 0.0f, 1.0f) * (1 - alphaUnderShade));
}

void SpinPanel::keepLeftSideInfoClearOf(const std::optional<Bounds>& cover)
{
    // Kept for later calls, because a change on the right places the left tags anew as well.
    // Passing none says that nothing stands there any more.
    leftSideInfoCover = cover;
    keepSideInfoClear();
}

void SpinPanel::keepRightSideInfoClearOf(const std::optional<Bounds>& cover)
{
    rightSideInfoCover = cover;
    keepSideInfoClear();
}

std::optional<Bounds> SpinPanel::sideInfoArea(bool isRight) const
{
    const Ref<OverlayTop> topBar = Overlay::instance() ? Overlay::instance()->top : nullptr;
    const std::optional<float> bottom = screenYOf(topEdge);
    const std::optional<float> top = topBar ? screenYOf(topBar->bottomEdge) : std::nullopt;
    // Without both edges there is no area, and a covered tag folds.
    if (!bottom || !top)
        return std::nullopt;
    // A tag moved below or above the rim reads as part of the panel or of the title, and one beside a corner's
    // ornament crowds it: it stays within the rim's height, between the ornaments.
    const std::optional<Bounds> room = ThemedSidebarFit::roomBesideTheReels(isRight);
    const float screenRight = static_cast<float>(Screen::width());
    // Where the room beside the reels is unknown, a box without width at the screen's outer edge
    // still gives the heights between which a tag may move up or down. SideInfoDodge measures the
    // space beside a cover up to the box's right edge, so at the left, where that is 0, a cover on
    // the screen leaves none.
    if (!room)
        return isRight ? Bounds::between({screenRight, *bottom, 0}, {screenRight, *top, 0})
                       : Bounds::between({0, *bottom, 0}, {0, *top, 0});
    const float low = std::max(*bottom, room->min().y);
    // The top is not let below the bottom, so the box cannot turn over. With a panel edge at 200,
    // a rim from 250 to 900 and a top bar at 850, the tag has 250 to 850; with the bar at 240 it
    // has 250 to 250, which holds no tag.
    const float high = std::max(low, std::min(*top, room->max().y));
    return Bounds::between({room->min().x, low, 0}, {room->max().x, high, 0});
}

void SpinPanel::keepSideInfoClear()
{
    // Measured on each call, as the screen and the reels' surroundings may have changed since the
    // last.
    const std::optional<Bounds> leftArea = sideInfoArea(false);
    const std::optional<Bounds> rightArea = sideInfoArea(true);
    // Where the cover at the left leaves no room beside the reels, as the opened tournament strip does on a 4:3
    // screen, the tag there folds: its partner across the reels still shows the same count beside them, where a tag
    // moved up by the title would read as part of the machine's name.
    const auto placeRow = [&](SideInfoDodge& left, const Ref<SceneObject>& leftTag, SideInfoDodge& right,
                              const Ref<SceneObject>& rightTag) {
        // The left tag goes first, at its own height, and the right one takes over its rise. If
        // the left went down by 40 and the right must go down by 90 for its own cover, the left is
        // placed again at 90. The steps do not add up, because keepClearOf brings a tag home
        // before it moves it. A left tag that folded at its own height has risen by 0, so the
        // right one keeps its place.
        left.keepClearOf(leftTag, leftSideInfoCover, leftArea);
        // The tag across the reels follows up or down, so that the row still reads as a pair rather than one tag
        // fallen into a corner.
        right.keepClearOf(rightTag, rightSideInfoCover, rightArea, left.risen());
        // And where it had to move for a cover of its own, the tag at the left follows it in turn.
        if (rightTag && !right.folded() && right.risen() != left.risen())
            left.keepClearOf(leftTag, leftSideInfoCover, leftArea, right.risen());
    };
    placeRow(lowerLeftSideInfoDodge, lowerLeftSideInfoParent, lowerRightSideInfoDodge, lowerRightSideInfoParent);
    // The upper row shows only beside a second one.
    if (hasDualSideInfo)
        placeRow(upperLeftSideInfoDodge, upperLeftSideInfoParent, upperRightSideInfoDodge, upperRightSideInfoParent);
}

void SpinPanel::setDualSideInfo(int topNumber, int bottomNumber, const std::string& topLocalizationKey,
    const std::string& bottomLocalizationKey, bool show)
{
    // For a game with isVOZGame both rows stay hidden, though their labels are still filled. Needs
    // a current game.
    showDualSideInfo(show && !GameState::game()->isVOZGame);
    setAll(upperSideInfoText, Localize::textUpper(topLocalizationKey));
    setAll(upperSideInfoNumber, CommonText::formatNumber(topNumber));
    setAll(sideInfoText, Localize::textUpper(bottomLocalizationKey));
    setAll(sideInfoNumber, CommonText::formatNumber(bottomNumber));
}

Routine SpinPanel::fadeOut(float fadeDur)
{
    return spinPanelAlphaRestoreData.fadeOut(sceneObject(), fadeDur);
}

Vec2 SpinPanel::getSlidePosition(Type type, SpinPanelSlideOutDirEnum direction, bool isWingsDistance)
{
    // Asking for a position also switches the two measuring objects, so this call is more than a
    // calculation.
    SafeSet::sceneObjectListActive(
        {backgroundWingsWidth->sceneObject(), freeSpinsBackgroundWingsWidth->sceneObject()}, isWingsDistance);
    // The wings' width is read from the object's scale, so that object must be scaled to the size
    // it stands for.
    const float across = isWingsDistance ? backgroundWingsWidth->localScale().x : WidgetExt::uiScreenWidth();
    const float up = WidgetExt::uiScreenHeight();
    // The free spins' panel goes down by the height of its own background, the normal one by a
    // whole screen.
    const float down = type == Type::FREE_SPINS ? freeSpinsBackgroundWingsWidth->localScale().y : up;
    // The order is that of SpinPanelSlideOutDirEnum: left, right, up, down. A new or moved value
    // there has to be matched here, and opposites must stay side by side for swapSpinPanels.
    const Vec2 positions[] = {{-across, 0}, {across, 0}, {0, up}, {0, -down}};
    return positions[static_cast<int>(direction)];
}

void SpinPanel::setSpinPanelPosition(Type type, SpinPanelSlideOutDirEnum direction, bool isWingsDistance)
{
    // An anchor still at work could put the panel back where it was, so the anchors go before the
    // move.
    releaseAnchors(type);
    panelOf(type)->transform()->setLocalPosition(Vec3::from(getSlidePosition(type, direction, isWingsDistance)));
}

Routine SpinPanel::slideSpinPanelOut(
    Type type, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance)
{
    releaseAnchors(type);
    // The panel is left off the screen with its anchors off; restoreSpinPanelPosition undoes both.
    co_yield RuxoTweenYieldInstruction(slide(type, getSlidePosition(type, direction, isWingsDistance), duration));
}

Routine SpinPanel::slideSpinPanelInFrom(
    Type type, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance)
{
    setSpinPanelPosition(type, direction, isWingsDistance);
    co_yield RuxoTweenYieldInstruction(slide(type, {}, duration));
    // The anchors come back once the slide has ended, as they would otherwise work against it.
    restoreSpinPanelPosition(type);
}

Routine SpinPanel::swapSpinPanels(Type swapTo, SpinPanelSlideOutDirEnum direction, float duration, bool isWingsDistance)
{
    // Opposite directions are neighbours in the enumeration.
    const auto opposite = static_cast<SpinPanelSlideOutDirEnum>(static_cast<int>(direction) ^ 1);
    const Type leaving = swapTo == Type::NORMAL ? Type::FREE_SPINS : Type::NORMAL;
    // The free spins' panel slides in with its counter named: the routine that swaps may be held while the bonus
    // plays, so its end can come with the spins already under way.
    if (swapTo == Type::FREE_SPINS)
        nameFreeSpinsCounter();
    // Both have to be visible while one pushes the other out; showPanel hides the one that left
    // when the time is up.
    setShown(normalSpinPanel, true);
    setShown(bonusSpinPanel, true);
    releaseAnchors(leaving);
    setSpinPanelPosition(swapTo, opposite, isWingsDistance);
    slide(leaving, getSlidePosition(swapTo, direction, isWingsDistance), duration);
    slide(swapTo, {}, duration);
    // Waits for the time rather than for either tween. The anchors of both panels are still off
    // afterwards, and the panel that left stays beside the screen until restoreSpinPanelPosition
    // or another slide places it.
    co_yield RuxoWaitForSeconds(duration);
    showPanel(swapTo);
}

void SpinPanel::restoreSpinPanelPosition(Type type)
{
    panelOf(type)->transform()->setLocalPosition({});
    // Taking the record out leaves it empty, so that the next releaseAnchors notes the anchors'
    // state afresh.
    CommonSceneObject::restoreUIAnchorActiveMapToSceneObject(
        panelOf(type), std::exchange(anchorEnabledMaps[static_cast<int>(type)], {}));
}

float SpinPanel::getNormalizedReelsAreaHeight(bool isFreeSpinGame)
{
    // The share of the screen's height between the panel's top edge and the reels' upper limit:
    // with a height of 1000, a limit at 400 and an edge at -350, it is 750 / 1000 = 0.75. Needs a
    // panel in place.
    return (reelsAreaTop(isFreeSpinGame) - instance()->topEdge->localPosition().y) / WidgetExt::effectiveScreenHeight();
}

float SpinPanel::getNormalizedReelsAreaCenter(bool isFreeSpinGame)
{
    // How far the middle of that area lies above the screen's middle. The limit is above it and
    // the panel's edge below, so the difference of their distances serves: (400 - 350) / 1000 / 2
    // = 0.025.
    return (std::abs(reelsAreaTop(isFreeSpinGame)) - std::abs(instance()->topEdge->localPosition().y))
        / WidgetExt::effectiveScreenHeight() / 2;
}

void SpinPanel::onCreate()
{
    // Comes first, so that what is called below can already reach the panel through instance().
    thePanel = this;
    if (const Shared<LobbyGame> game = GameState::game()) {
        // At most one of the three is set, and a progressive jackpot goes before either kind of
        // mystery gift.
        shouldShowJackpot = game->isProgressive;
        shouldShowMysteryGift = !shouldShowJackpot && game->mysteryGiftType == LobbyGame::MysteryGiftType::MYSTERY_GIFT;
        shouldShowBigSlice = !shouldShowJackpot && game->mysteryGiftType == LobbyGame::MysteryGiftType::BIG_SLICE;
    }
    SafeSet::labelText(totalBetTitleLabel, Localize::textUpper(TOTAL_BET_LOC_KEY));
    SafeSet::labelText(winningsAmountLabel, "0");
    showPanel(Type::NORMAL);
    // A gifted bonus has its own wager, so no list is loaded and no stored bet is overwritten;
    // with an empty list the bet buttons stay off.
    if (!GameState::giftedBonus())
        chooseInitialBet();
    setButtons(true);
    // Has to follow setButtons, which starts the full wait. A timer of 0 lets the spin button
    // throb as soon as the machine opens.
    spinButtonThrobTimer = makeShared<GameTimer>(0);
    setPickerOpen(false);
    resetAutoSpinUI();
}

void SpinPanel::update()
{
    // While the picker is open the back button closes it, and the spin button behind it does not
    // throb. A finger on the screen holds the throb as well.
    if (isAutoSpinPanelActive)
        AndroidUtil::checkBackButton(GenericDelegate{this, &SpinPanel::closeAutoSpinCount});
    else if (spinButtonThrobTimer && spinButtonThrobTimer->isExpired() && !TouchInput::isTouchDown)
        spinButton->transform()->setLocalScale(Vec3::one() * CommonEffects::pulsateBetween(1, 1.1f, 5, 0));
}

void SpinPanel::setBetButtonEnabled(const Ref<SceneObject>& button, bool isEnabled)
{
    if (!button)
        return;
    // The button may be built from several images, and one left clickable would still take the
    // tap.
    for (const Ref<ImageButton>& image : button->componentsInChildren<ImageButton>())
        image->setClickable(isEnabled);
}

void SpinPanel::loadWagers()
{
    // The index is not checked against the new list here; setWager clamps it and handleWagerChange
    // ignores one that is out of range.
    wagerList = SlotsWagerSets::getWagersUnlockedAtLevelFromGameWagerSet(
        GameState::gameKey(), SlotsPlayer::instance()->socialMember->experienceLevel);
}

void SpinPanel::chooseInitialBet()
{
    loadWagers();
    const int64_t target = SlotsPlayer::instance()->credits->amount * Glb::DEFAULT_BANKROLL_BET_PCT / 100;
    // Climbs to the highest bet within the target, on a list that rises. With 50,000 credits and a
    // percentage of 5 the target is 2,500, and of 1,000, 2,000 and 5,000 the second is taken. A
    // balance too small for the next bet stays where it started.
    while (wagerList.hasIndex(currentWagerIndex + 1) && wagerList[currentWagerIndex + 1] <= target)
        ++currentWagerIndex;
    // The balance chooses only until a bet has been in place: from then on the bet is left as the player left it.
    setWager(backupWagerIndex().value_or(currentWagerIndex));
}

void SpinPanel::confirmMaxBet()
{
    // The answer of a dialog can come after a spin has begun on the old bet.
    if (!isButtonsEnabled)
        return;
    noteActivity();
    // The bet is raised before the action is counted, since countAction logs the bet it finds.
    setWager(wagerList.count() - 1);
    countAction("betmax");
    // The jump ends any run of clicks, so the next click on either arrow starts its sounds from
    // the beginning.
    changeBetIterator = 0;
    Audio::play(MAX_BET_0_SOUND);
    maxBetSparkleVFX->play();
}

void SpinPanel::refreshBetButtons(int index, int count)
{
    // With ten bets, index 9 cannot be raised and index 0 cannot be lowered; a single bet turns
    // off all three buttons.
    const bool canRaise = isButtonsEnabled && index < count - 1;
    setBetButtonEnabled(betUpButton, canRaise);
    setBetButtonEnabled(maxBetButton, canRaise);
    setBetButtonEnabled(betDownButton, isButtonsEnabled && index > 0);
}

void SpinPanel::showBetChoice(int index, int count)
{
    // Shared by wagers and multipliers, so index and count must come from the same list.
    refreshBetButtons(index, count);
    SafeSet::labelText(
        totalBetTitleLabel, Localize::textUpper(index == count - 1 ? MAX_BET_LOC_KEY : TOTAL_BET_LOC_KEY));
}

void SpinPanel::refreshQualifiedStatus(int64_t oldBet, int64_t newBet)
{
    if (!isShowingSpecialWinOverlay())
        return;
    const int64_t qualifying = GameState::game()->specialGameMinQualifyingAmount();
    // The overlay changes only when the bet crosses the limit, and a bet equal to it qualifies.
    // With a limit of 1,000, going from 500 to 2,000 refreshes it and from 2,000 to 5,000 does
    // not.
    if ((oldBet >= qualifying) != (newBet >= qualifying))
        Overlay::instance()->jackpotMystery->setQualifiedStatus();
}

void SpinPanel::setPickerOpen(bool isOpen)
{
    // Panel, mask and flag change together: update goes by the flag, and a mask left on would
    // outlast the picker.
    autoSpinCountPanel->setActive(isOpen);
    autoSpinCountMask->setEnabled(isOpen);
    isAutoSpinPanelActive = isOpen;
}

Routine SpinPanel::showSideInfoOfGame()
{
    // The tags can be asked for before the game is there, and whether to show them is the game's
    // own setting.
    while (!ReelGame::activeGame())
        co_yield nextFrame;
    // Written into the game itself, so later readers of showSideInfo find it off too.
    if (GameState::game() && GameState::game()->isVOZGame)
        ReelGame::activeGame()->showSideInfo = false;
    SafeSet::sceneObjectListActive(
        {lowerLeftSideInfoParent, lowerRightSideInfoParent}, ReelGame::activeGame()->showSideInfo);
}

void SpinPanel::setShown(const Ref<SceneObject>& group, bool isShown)
{
    // The group stays active while hidden, so its components and routines go on. The panel's own
    // layer is the one groups return to, so that must remain a visible one.
    CommonSceneObject::setLayerRecursively(group, isShown ? sceneObject()->layer() : SceneObject::hiddenLayer);
}

void SpinPanel::releaseAnchors(Type type)
{
    auto& recorded = anchorEnabledMaps[static_cast<int>(type)];
    // Recorded once per release. A second call before the restore would find the anchors already
    // off and store that as the state to bring back.
    if (recorded.empty())
        recorded = CommonSceneObject::getUIAnchorEnabledMapForSceneObject(panelOf(type));
    CommonSceneObject::disableUIAnchorsForSceneObject(panelOf(type));
}

Ref<Tween> SpinPanel::slide(Type type, Vec2 target, float duration)
{
    // Targets are in the panel's local space, where zero is its place of rest. An even pace keeps
    // the two panels of a swap moving together.
    return Tween::moveTo(panelOf(type), Vec3::from(target), {.time = duration, .ease = Ease::Linear, .local = true});
}

} // namespace casino
