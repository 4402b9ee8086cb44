/*
 * Plays a ladder of rounds, each with a target score. startNextRound draws a round and resets the
 * emeralds, clicks collect pieces until the round's picks are used up, and revealRoundResults then
 * rolls up their values in the order picked. updateCreditsRoll adds those values to the round's
 * score and notes when the target is met, which extends the road. When the outcome has no round
 * left, showFinalResults pays the prize of the rung won. Scores only measure progress: the payout
 * comes from _prizes, worked out in init.
 */
#include "games/oz00/OzYBR.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ThresholdLadderGame.h"
#include "bonus/outcomes/ThresholdLadderOutcome.h"
#include "bonus/outcomes/ThresholdLadderRound.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "games/oz00/OzYBRPiece.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/vfx/VfxAnimationSegmenter.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(OzYBR, ChallengeGame);

namespace {

// Bounds the per-round tables used here. The road needs one fill value more than this, since each
// round runs from one entry to the next.
constexpr int ROUND_LIMIT = 5;
constexpr float GOAL_MOVE_TIME = 1.0f;
constexpr float GOAL_THROB_SCALE = 1.5f;
constexpr float GOAL_THROB_TIME = 0.5f;
// Labels stand at this depth while a round is played and move to the one below before the unpicked
// values are shown.
constexpr float LABEL_FRONT_Z = 5;
constexpr float LABEL_BACK_Z = -5;
constexpr Color PICKED_VALUE_COLOR{0, 1, 0, 1};
constexpr Color UNPICKED_VALUE_COLOR{1, 1, 1, 1};
// Chosen by the position of the pick within its round, first to third.
constexpr const char* HIT_SOUNDS[] = {
    "Ybr_Rollup_Straight_Punct1", "Ybr_Rollup_Straight_Punct2", "Ybr_Rollup_Straight_Term"};

void setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

} // namespace

void OzYBR::describe(Description<OzYBR>& type)
{
    type.field("messageLabel", &OzYBR::messageLabel)
        .field("pieces", &OzYBR::pieces)
        .field("prizeLabels", &OzYBR::prizeLabels)
        .field("prizeSparkleEffects", &OzYBR::prizeSparkleEffects)
        .field("goalParent", &OzYBR::goalParent)
        .field("goalAchievedLabel", &OzYBR::goalAchievedLabel)
        .field("goalAmountLabel", &OzYBR::goalAmountLabel)
        .field("goalAmountLadderLabel", &OzYBR::goalAmountLadderLabel)
        .field("road", &OzYBR::road)
        .field("roadSparkles", &OzYBR::roadSparkles)
        .field("pieceSheenTemplate", &OzYBR::pieceSheenTemplate)
        .field("pieceSheenDelay", &OzYBR::pieceSheenDelay)
        .method("pieceClicked", &OzYBR::pieceClicked);
}

// Works out all targets and prizes before play starts. _goals and _prizes are both filled in the
// order of the ladder's rounds, so one round number indexes either of them.
void OzYBR::init()
{
    revealWait = makeShared<SkippableWait>();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The rung's prize is worked out at the bet, so the presenter must not multiply it again.
    presenter->useMultiplier = false;
    // A missing piece or icon still gets an entry, which keeps the scales aligned with pieces for
    // resetPieces.
    for (const Ref<OzYBRPiece>& piece : pieces)
        iconScales.push_back(piece && piece->icon ? piece->icon->transform()->localScale() : Vec3{1, 1, 1});

    _ladderOutcome =
        BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<ThresholdLadderOutcome>();
    const Shared<ThresholdLadderGame> ladder = ThresholdLadderGame::find(LADDER_KEY);
    if (!_ladderOutcome || !ladder) {
        logError(std::string("OzYBR - init - the bonus has no ladder outcome or no ladder named ") + LADDER_KEY
            + ", so it ends.");
        presenter->gameEnded();
        return;
    }
    for (const Shared<ThresholdLadderGameRound>& round : ladder->rounds)
        _goals.push_back(round->targetScore);

    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    // Without a base game the wager counts as 1, so a prize can still be computed.
    const int64_t wager = baseGame ? baseGame->multiplier() : 1;
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>();
    for (int r = 0; r < ladder->rounds.count(); ++r) {
        int64_t prize = 0;
        // A game with progressive pools takes its prizes from them, one pool per rung; otherwise
        // the rung's base payout is scaled by the bet.
        if (!pools.empty()) {
            const std::string pool = pools.hasIndex(r) ? pools[r]->getString("key_name") : std::string();
            const Shared<ProgressivePools> playerPools = SlotsPlayer::instance()->progressivePools;
            // The last argument tells whether this is the pool that the outcome names. A player
            // without pools gets a prize of 0.
            prize = playerPools ? playerPools->getPoolCredits(pool, wager, pool == _ladderOutcome->progressivePool) : 0;
        } else {
            // The cast comes before the products, so they are computed in 64 bits. A base payout
            // of 100 at a wager of 5 and a base multiplier of 2 gives 1000.
            prize = static_cast<int64_t>(ladder->rounds[r]->basePayout) * wager * GameState::baseWagerMultiplier();
        }
        _prizes.push_back(prize);
        if (const Ref<Label> label = prizeLabels.hasIndex(r) ? prizeLabels[r] : nullptr) {
            label->setText(CreditsEconomy::convertCredits(prize, true));
            // A longer amount shrinks to fit its rung.
            if (prize > SCALE_TO_FIT_AMOUNT_LIMIT)
                label->lineHeight = SCALE_TO_FIT_HEIGHT;
        }
    }

    if (road)
        road->setFillAmount(0);
    Audio::stopMusic(2.0f);
    Audio::switchMusicKey("ybrbonusbg0", -1);
    _didInit = true;
}

// Reads the stored outcome directly, so it does not depend on init having run. A missing ladder
// gives false, because only a ladder known to be empty counts as nothing to play.
bool OzYBR::hasNothingToPlay() const
{
    const Shared<ThresholdLadderOutcome> ladder =
        BonusGameManager::instance()->storedOutcomeAs<ThresholdLadderOutcome>(BonusGameType::CHALLENGE);
    return ladder && ladder->entryCount() == 0;
}

void OzYBR::startGame()
{
    ChallengeGame::startGame();
    startNextRound();
}

// The timer stands still while results are being revealed, so sheens appear only when a pick can
// be made.
void OzYBR::update()
{
    ChallengeGame::update();
    if (!_didInit || !_isWaitingForTouch || !pieceSheenTemplate)
        return;
    _pieceSheenTimer -= Time::delta();
    if (_pieceSheenTimer > 0)
        return;
    if (!_unrevealedPieces.empty())
        sheen(_unrevealedPieces[Random::range(0, _unrevealedPieces.count())]);
    _pieceSheenTimer = pieceSheenDelay;
}

void OzYBR::sheen(const Ref<OzYBRPiece>& piece)
{
    if (piece)
        VisualEffectComponent::Create(pieceSheenTemplate, piece->sceneObject());
}

// A round beyond the known goals has target 0, which the first score update already meets.
int OzYBR::targetOfRound() const
{
    return _goals.hasIndex(_roundNo) ? _goals[_roundNo] : 0;
}

void OzYBR::setMessage(const std::string& text)
{
    setText(messageLabel, text);
}

// Moves the game on by one round, or to the final payment when none is left. The round number goes
// up before the goal marker and the target text are set, since both are looked up by it. Input is
// opened last, when the board is ready.
void OzYBR::startNextRound()
{
    _round = _ladderOutcome->getNextEntry();
    if (!_round) {
        StartCoroutine(showFinalResults());
        return;
    }
    ++_roundNo;
    _didReachGoal = false;
    if (goalParent && _roundNo < ROUND_LIMIT) {
        const Vec3 at = goalParent->transform()->localPosition();
        Tween::moveTo(goalParent, Vec3{at.x, goalY[_roundNo], at.z}, {.time = GOAL_MOVE_TIME, .local = true});
    }
    resetPieces();
    // The score belongs to a single round; nothing is carried over from the one before.
    _goalAchieved = 0;
    setText(goalAchievedLabel, "0");
    const std::string target = CommonText::formatNumber(static_cast<int64_t>(targetOfRound()));
    setText(goalAmountLabel, target);
    setText(goalAmountLadderLabel, target);
    if (_roundNo > 0)
        Audio::play("ybr_advance_pointer");
    // The wait is shared between rounds, so it is reset here to start this round's reveals afresh.
    revealWait->reset();
    _isWaitingForTouch = true;
}

// Gives the emeralds back their starting look and makes them clickable again. It needs _round to
// be set already, because the number of picks comes from it.
void OzYBR::resetPieces()
{
    _picksRemaining = _round ? _round->pickCount() : 0;
    setMessage(Localize::textUpper(TITLE_X_PICK_LEFT, _picksRemaining));
    for (int i = 0; i < pieces.count(); ++i) {
        const Ref<OzYBRPiece>& piece = pieces[i];
        if (!piece)
            continue;
        if (piece->icon) {
            const Ref<SceneObject> icon = piece->icon->sceneObject();
            // A fade that has not run out by now must not hide the emerald in this round.
            piece->StopCoroutine(OzYBRPiece::FADE_ROUTINE);
            Tween::stop(icon);
            icon->setActive(true);
            piece->icon->setSpriteName(REGULAR_EMERALD);
            piece->icon->setAlpha(1);
            // The last round's fade swelled the picked emeralds.
            if (iconScales.hasIndex(i))
                icon->transform()->setLocalScale(iconScales[i]);
            // Picking an emerald disables its touch area, so without this it could not be picked
            // in later rounds.
            if (const Ref<TouchArea> collider = icon->component<TouchArea>())
                collider->setEnabled(true);
        }
        setText(piece->label, "");
        piece->setEnableGlow(false);
    }
    _unrevealedPieces = pieces;
    setLabelDepth(LABEL_FRONT_Z);
}

void OzYBR::setLabelDepth(float z)
{
    for (const Ref<OzYBRPiece>& piece : pieces) {
        if (!piece || !piece->label)
            continue;
        const Vec3 at = piece->label->transform()->localPosition();
        piece->label->transform()->setLocalPosition({at.x, at.y, z});
    }
}

// Only starts the routine; whether the click counts is decided there.
void OzYBR::pieceClicked(const Ref<SceneObject>& go)
{
    StartCoroutine(pieceClickedDelay(go));
}

Routine OzYBR::pieceClickedDelay(Ref<SceneObject> go)
{
    // The clicked object may be a child of the piece or the piece itself, so the parent is tried
    // first and then the object.
    const Ref<SceneObject> holder = go ? go->parent() : nullptr;
    Ref<OzYBRPiece> piece = holder ? holder->component<OzYBRPiece>() : nullptr;
    if (!piece && go)
        piece = go->component<OzYBRPiece>();
    // Two clicks within the frame's wait would both pass a check made only before it, so it is made after it too.
    const auto refused = [this, &piece] {
        return !piece || !_round || !_isWaitingForTouch || _picksRemaining <= 0 || _pickedPieces.contains(piece);
    };
    if (refused())
        co_return;
    co_yield nextFrame;
    if (refused())
        co_return;

    setMessage("");
    _pickedPieces.push_back(piece);
    if (piece->icon) {
        if (const Ref<TouchArea> collider = piece->icon->sceneObject()->component<TouchArea>())
            collider->setEnabled(false);
    }
    piece->setEnableGlow(true);
    if (pieceSheenTemplate)
        sheen(piece);
    // The count falls only after both checks have passed, so a refused click costs no pick. The
    // click that brings it to 0 starts the reveal, which closes the touch gate.
    --_picksRemaining;
    if (_picksRemaining == 2)
        setMessage(Localize::textUpper(TITLE_X_PICK_LEFT, 2));
    else if (_picksRemaining == 1)
        setMessage(Localize::textUpper(TITLE_ONE_PICK_LEFT));
    else if (_picksRemaining == 0)
        StartCoroutine(revealRoundResults());
    Audio::play("menuselect0");
}

// Runs the end of a round: chosen pieces first, then the road if the goal was met, then the pieces
// left over, and finally the next round.
Routine OzYBR::revealRoundResults()
{
    _isWaitingForTouch = false;
    // Values are handed out in the order of picking, before the first rollup, so they follow the
    // outcome's sequence and not the position on the board.
    for (const Ref<OzYBRPiece>& piece : _pickedPieces)
        piece->finalValue = _round->getNextPick();
    Audio::play("Ybr_Rollup_Straight");
    for (int i = 0; i < _pickedPieces.count(); ++i) {
        // Counts from 1, as the choice of hit sound in revealPiece expects, and goes back to 0
        // after the last picked piece.
        ++lastPieceNumber;
        const Ref<OzYBRPiece> piece = _pickedPieces[i];
        co_yield StartCoroutine(revealPiece(piece, piece->finalValue, false));
        co_yield RuxoWaitForSeconds(REVEAL_PIECE_WAIT);
    }
    _pickedPieces.clear();
    lastPieceNumber = 0;

    // The flag is final here, because the rollups awaited above are what set it. The road is
    // started without waiting, so it grows while the leftover values appear.
    if (_didReachGoal) {
        StartCoroutine(extendYBR(_roundNo));
        Audio::play("brickshuffle0");
        Audio::play("brickshuffle0", 1, 0, SECOND_BRICK_SOUND_DELAY);
        Audio::play("rollover_sparkly", 1, 0, TIME_TO_EXTEND_ROAD);
        if (_roundNo >= 0 && _roundNo < ROUND_LIMIT)
            Audio::play(ROUND_VOICES[_roundNo], 1, 0, TIME_TO_EXTEND_ROAD + LEVEL_VO_DELAY);
    }

    setLabelDepth(LABEL_BACK_Z);
    // revealPiece takes the front piece off the list, which is what makes this loop advance.
    while (_round->revealCount() >= 1 && !_unrevealedPieces.empty()) {
        const int value = _round->getNextReveal();
        co_yield StartCoroutine(revealPiece(_unrevealedPieces.front(), value, true));
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_ROUND_END);
    startNextRound();
}

// Shows one value. With isFinished it is an unpicked piece, whose number appears at once on a grey
// emerald and adds nothing to the score; otherwise the value rolls up from 0 and counts towards
// the goal.
Routine OzYBR::revealPiece(Ref<OzYBRPiece> piece, int64_t pick, bool isFinished)
{
    // Each rollup starts again at 0. Keeping the last piece's final value would make the first
    // step of this one subtract from the score.
    _lastRollupValue = 0;
    if (piece->label)
        piece->label->setColor(isFinished ? UNPICKED_VALUE_COLOR : PICKED_VALUE_COLOR);
    if (const int index = _unrevealedPieces.indexOf(piece); index >= 0)
        _unrevealedPieces.removeAt(index);
    _revealingPiece = piece;

    if (isFinished) {
        setText(piece->label, CommonText::formatNumber(pick));
        if (piece->icon)
            piece->icon->setSpriteName(GRAYSCALE_EMERALD);
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap("reel_stop5"));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
        co_return;
    }

    setText(piece->label, "0");
    piece->setEnableGlow(false);
    // Started on the piece and under a key, so that resetPieces can stop it by that key if the
    // next round begins first.
    piece->StartCoroutine(OzYBRPiece::FADE_ROUTINE, piece->fadeIcon());
    co_yield StartCoroutine(rollCredits(pick));
    if (lastPieceNumber >= 1 && lastPieceNumber <= 3)
        Audio::play(HIT_SOUNDS[lastPieceNumber - 1]);
    else
        logWarning("Revealed more pieces then expected, no sounds to play.");
}

Routine OzYBR::rollCredits(int64_t addAmount)
{
    co_yield StartCoroutine(SlotUtils::rollup(0, addAmount, RollupDelegate(this, &OzYBR::updateCreditsRoll), false,
        REVEAL_ROLLUP_TIME, true, true, {}, {}, true));
}

// Receives the running value of one piece and adds only its increase to the score. Values of 40
// and then 100 add 40 and 60; a second piece rolling to 50 brings the score to 150. With a target
// of 120, the message shows 80 and then 20 to go, and the goal is met during the second piece.
void OzYBR::updateCreditsRoll(int64_t value)
{
    _goalAchieved += value - _lastRollupValue;
    _lastRollupValue = value;
    if (_revealingPiece)
        setText(_revealingPiece->label, CommonText::formatNumber(value));
    setText(goalAchievedLabel, CommonText::formatNumber(_goalAchieved));
    // After the goal is met the score keeps rising, but the message, the throb and the sound are
    // not repeated.
    if (_didReachGoal)
        return;
    const int64_t target = targetOfRound();
    if (_goalAchieved < target) {
        setMessage(Localize::text(X_TO_GO, CommonText::formatNumber(target - _goalAchieved)));
        return;
    }
    _didReachGoal = true;
    if (goalParent)
        StartCoroutine(CommonEffects::throb(goalParent, GOAL_THROB_SCALE, GOAL_THROB_TIME));
    setMessage(Localize::textUpper(GOAL_ACHIEVED));
    Audio::play("ybr_goal_reached");
}

// Fills the road from this round's mark to the next one: round 1 goes from roadFill[1] to
// roadFill[2]. The round number is passed in because _roundNo may move on while this runs.
Routine OzYBR::extendYBR(int roundNo)
{
    if (const Ref<VfxAnimationSegmenter> segmenter =
            roadSparkles ? roadSparkles->sceneObject()->component<VfxAnimationSegmenter>() : nullptr)
        segmenter->PlayNextSegment();
    const int from = std::clamp(roundNo, 0, ROUND_LIMIT);
    const int to = std::min(from + 1, ROUND_LIMIT);
    float elapsed = 0;
    while (elapsed < TIME_TO_EXTEND_ROAD) {
        elapsed += Time::delta();
        // The last frame usually overshoots the duration, so the fraction is capped to keep the
        // road from passing its mark.
        const float t = std::min(elapsed / TIME_TO_EXTEND_ROAD, 1.0f);
        if (road)
            road->setFillAmount(roadFill[from] + (roadFill[to] - roadFill[from]) * t);
        co_yield nextFrame;
    }
    if (road)
        road->setFillAmount(roadFill[to]);
    if (prizeSparkleEffects.hasIndex(roundNo) && prizeSparkleEffects[roundNo])
        prizeSparkleEffects[roundNo]->sceneObject()->setActive(true);
}

// Sets the payout to the prize of the winning rung rather than adding up the rungs below it.
Routine OzYBR::showFinalResults()
{
    co_yield RuxoWaitForSeconds(TIME_AFTER_GAME_END);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // A ladder on which no rung was reached pays nothing, and still ends.
    const int won = _ladderOutcome->winRound;
    presenter->currentPayout = _prizes.hasIndex(won) ? _prizes[won] : 0;
    presenter->gameEnded();
}

} // namespace casino
