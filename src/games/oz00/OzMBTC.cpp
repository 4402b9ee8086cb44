/*
 * Runs a two-stage pick bonus. A click draws the next pick from the pick'em outcome, and
 * revealPiece shows it, swings the needle if it is an object or the game's end, and adds its
 * credits to the presenter's payout. When the outcome has no entries left, openLeverStage swaps
 * the stages and loads the prize ring, and the lever then runs showWheelResults. A pick that ends
 * the game reveals the remaining pieces instead. _isWaitingForTouch gates both stages: it is
 * cleared while a reveal or the lever plays and set again when input may resume.
 */
#include "games/oz00/OzMBTC.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/math/CommonMath.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInput.h"
#include "platform/math/Scalar.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/Font.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace casino {

REGISTER_COMPONENT(OzMBTC, ChallengeGame);

namespace {

/// What the picks are made on, and where the cards and their amounts go.
constexpr int REVEAL_LAYER = 8;
// The needle swings this far to either side of its target, but the limit below caps the angle: a
// target of 65 would give 110 and is held at 75.
constexpr float NEEDLE_OVERSHOOT = 45;
constexpr float NEEDLE_LIMIT = 75;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float LOOP_FADE_OUT = 0.3f;
constexpr float LEVER_PULLED_SCALE_Y = 358;
constexpr float LEVER_PULLED_Y = -816;
constexpr float HANDLE_TURN = -42;
constexpr float LIGHT_THROB = 2;
constexpr float WIN_GROWTH_TIME = 0.25f;
constexpr float PICK_LABEL_WIDTH = 325;
/// What keeps a figure clear of the one revealed beside it.
constexpr float PICK_LABEL_GAP = 30;
// It also serves pickLabelWidth twice, as the height within which two pieces count as one row and
// as the narrowest width a figure may get.
constexpr float PICK_LABEL_FONT_SIZE = 64;
constexpr Vec3 SHEEN_SCALE{4, 4, 1};
constexpr Vec3 SHEEN_OFFSET{0.02f, 0, 0};

// The face a new card starts with; a played card trades it for one of the sprites below once the
// needle has settled.
const char* const CARD_GAUGE = "graphic_card_gauge";
// Indexed by needle stop, in the order of METER_ANGLES, with the witch at GAMEOVER_INDEX.
const char* const CARD_SPRITES[] = {
    "graphic_card_heart", "graphic_card_scroll", "graphic_card_medal", "graphic_card_shoes", "graphic_card_witch"};
// Has entries for stops 0 to 3 only, so it may be indexed only for a found object, not for the end
// of the game.
const char* const VOICE_LINES[] = {OzMBTC::HEART_REVEALED_SOUND, OzMBTC::DIPLOMA_REVEALED_SOUND,
    OzMBTC::MEDAL_REVEALED_SOUND, OzMBTC::SLIPPERS_REVEALED_SOUND};

// Text that does not parse as a colour gives white rather than an error.
Color hex(std::string_view text)
{
    return Color::fromHex(text).value_or(Color::white());
}

} // namespace

void OzMBTC::describe(Description<OzMBTC>& type)
{
    type.field("stages", &OzMBTC::stages)
        .field("needlePivot", &OzMBTC::needlePivot)
        .field("messageLabel", &OzMBTC::messageLabel)
        .field("winningsAmountLabels", &OzMBTC::winningsAmountLabels)
        .field("meterIcons", &OzMBTC::meterIcons)
        .field("meterIconVfx", &OzMBTC::meterIconVfx)
        .field("pieces", &OzMBTC::pieces)
        .field("revealedParent", &OzMBTC::revealedParent)
        .field("wheelValueSizers", &OzMBTC::wheelValueSizers)
        .field("wheelValueLabels", &OzMBTC::wheelValueLabels)
        .field("wheelGlows", &OzMBTC::wheelGlows)
        .field("wheelGlowVfxAnchors", &OzMBTC::wheelGlowVfxAnchors)
        .field("wheelGlowVfxTemplate", &OzMBTC::wheelGlowVfxTemplate)
        .field("wheelGlowWinVfxTemplate", &OzMBTC::wheelGlowWinVfxTemplate)
        .field("revealFont", &OzMBTC::revealFont)
        .field("leverSprite", &OzMBTC::leverSprite)
        .field("leverGlow", &OzMBTC::leverGlow)
        .field("tapLevelLabel", &OzMBTC::tapLevelLabel)
        .field("handleParent", &OzMBTC::handleParent)
        .field("lightsParent", &OzMBTC::lightsParent)
        .field("pieceSheenTemplate", &OzMBTC::pieceSheenTemplate)
        .field("pieceSheenDelay", &OzMBTC::pieceSheenDelay)
        .field("meterVfxTemplate", &OzMBTC::meterVfxTemplate)
        .field("MBTCAtlas", &OzMBTC::MBTCAtlas)
        .method("pieceClicked", &OzMBTC::pieceClicked)
        .method("leverClicked", &OzMBTC::leverClicked)
        .method("updateRevealingAlpha", &OzMBTC::updateRevealingAlpha);
}

// Fills the working lists from the scene's lists, then fetches the outcomes. A wheel outcome is
// optional at this point, but a missing pick'em outcome ends the bonus and leaves _didInit false,
// which keeps update idle.
void OzMBTC::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    _unrevealedPieces = pieces;
    for (int stop = 0; stop < meterIcons.count(); ++stop) {
        // Stops are the indexes of meterIcons, which also index the four messages and voice lines,
        // so the scene must not supply more than four icons.
        _unusedMeters.push_back(stop);
        setActive(meterIcons[stop], false);
    }
    updateCreditsRoll(0);

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    _pickemOutcome = manager->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    // This is the ring to fall back on; openLeverStage replaces it when the last pick's own bonus
    // game has an outcome.
    if (const Shared<WheelOutcome> wheel = manager->outcomes.valueOr(BonusGameType::CHALLENGE_BONUS).as<WheelOutcome>())
        _wheelPick = wheel->getNextEntry();
    if (messageLabel)
        messageLabel->setText(Localize::textUpper(OPENING_TITLE));
    Audio::play(OPENING_SOUND);
    if (!_pickemOutcome) {
        logError("OzMBTC - init - the bonus has no pick'em outcome, so it ends.");
        _isWaitingForTouch = false;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void OzMBTC::update()
{
    ChallengeGame::update();
    if (!_didInit)
        return;
    // Auto mode stays on once set. It plays through the same handlers as a click, so the touch
    // gate holds for it too.
    if (RawInput::keyDown(KeyCode::Space))
        _autoMode = true;
    // Which stage object is active decides the move: the first stage takes the piece at the front
    // of the list, the second pulls the lever.
    if (_autoMode && _isWaitingForTouch) {
        if (stage(0) && stage(0)->isActive() && !_unrevealedPieces.empty())
            pieceClicked(_unrevealedPieces.front());
        else if (stage(1) && stage(1)->isActive())
            leverClicked();
    }
    if (_isWaitingForTouch && !_unrevealedPieces.empty()) {
        // The timer starts at zero, so the first sheen comes with the first update that accepts
        // input, and later ones follow at pieceSheenDelay.
        _pieceSheenTimer -= Time::delta();
        if (_pieceSheenTimer <= 0) {
            const Ref<SceneObject> piece = _unrevealedPieces[Random::range(0, _unrevealedPieces.count())];
            if (const Ref<VisualEffectComponent> sheen = VisualEffectComponent::Create(pieceSheenTemplate, piece)) {
                sheen->transform()->setLocalScale(SHEEN_SCALE);
                sheen->transform()->setLocalPosition(SHEEN_OFFSET);
            }
            _pieceSheenTimer = pieceSheenDelay;
        }
    }
}

// The outcome fixes the order of the results, so the piece clicked decides only where the next one
// appears. The pick is taken here, before the reveal starts, which lets revealPiece read
// entryCount as the number still to come.
void OzMBTC::pieceClicked(const Ref<SceneObject>& go)
{
    if (!_isWaitingForTouch)
        return;
    const Shared<PickemPick> pick = _pickemOutcome->getNextEntry();
    if (!pick) {
        logError("OzMBTC - pieceClicked - the outcome has no pick left, so the bonus ends.");
        _isWaitingForTouch = false;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    if (messageLabel)
        messageLabel->setText("");
    StartCoroutine(revealPiece(go, pick, false));
    Audio::play(PICK_SOUND);
}

// Places a card where the piece stands. The world position is set first and read back as a local
// one, which converts it to revealedParent's space; only then is z flattened to 0, so the card
// lies in that parent's plane whatever the piece's depth.
Ref<Sprite> OzMBTC::createCard(const Ref<SceneObject>& go)
{
    const Ref<SceneObject> card = SceneObject::create("Card", revealedParent);
    card->setLayer(REVEAL_LAYER);
    card->transform()->setLocalScale(Vec3::one());
    card->transform()->setPosition(go->transform()->position());
    const Vec3 local = card->transform()->localPosition();
    card->transform()->setLocalPosition(Vec3(local.x, local.y, 0));
    const Ref<Sprite> sprite = card->addComponent<Sprite>();
    sprite->atlas = MBTCAtlas;
    sprite->setSpriteName(CARD_GAUGE);
    sprite->makePixelPerfect();
    return sprite;
}

// Shows one pick on one piece. With isFailed it is a piece the player did not choose, shown after
// the game has ended: its figure or card appears greyed, nothing is added to the payout, and the
// routine returns before the code that continues or ends the game. That early return also keeps
// the closing loop, which calls this routine again, from nesting further.
Routine OzMBTC::revealPiece(Ref<SceneObject> go, Shared<PickemPick> pick, bool isFailed)
{
    _isWaitingForTouch = false;
    // Removal comes before the recolouring, so the piece being revealed keeps its own colour while
    // the others dim. It also lets the loops that take the front piece move forward.
    _unrevealedPieces.remove(go);
    colorUnrevealedPieces(hex("#CCCCCC"));
    _revealingPiece = go->component<Sprite>();
    // A pick flagged as both bonus and game over counts as the end of the game, so it lights no
    // icon.
    const bool isObject = pick->isBonus && !pick->isGameOver;
    // Object and game-over picks get a card; a plain credit pick leaves this null, and the code
    // below uses that to tell the two apart.
    const Ref<Sprite> card = pick->isBonus || pick->isGameOver ? createCard(go) : nullptr;

    if (isFailed) {
        if (card)
            EndReveal::greyOut(card);
        else
            createPickLabel(go, pick, true);
        go->setActive(false);
        _revealingPiece = nullptr;
        // Once the player skips, the remaining pieces are revealed without pauses.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
        co_return;
    }

    if (!card) {
        createPickLabel(go, pick, false);
        Audio::play(REVEAL_NUMBER);
    }
    // Auto mode posts the credits straight away and leaves out the fade, the needle and their
    // waits.
    if (_autoMode) {
        StartCoroutine(rollCredits(pick->credits));
    } else {
        Tween::value(go, 1.0f, 0.0f, {this, &OzMBTC::updateRevealingAlpha}, {.time = TIME_REVEAL_ANIMATION});
        Tween::scaleTo(go, go->transform()->localScale() * 1.5f, {.time = TIME_REVEAL_ANIMATION, .ease = Ease::Linear});
        // Plain credits count up while the piece fades. A card's credits wait until the needle has
        // stopped, so that the total does not give the result away.
        if (!card)
            StartCoroutine(rollCredits(pick->credits));
        co_yield RuxoWaitForSeconds(TIME_REVEAL_ANIMATION);
        go->setActive(false);
        if (card) {
            Audio::play(METER_SOUND);
            int stop = GAMEOVER_INDEX;
            if (isObject && !_unusedMeters.empty()) {
                // The outcome says only that an object was found, not which one. The stop is drawn
                // at random and taken off the list, so no icon is lit twice.
                stop = _unusedMeters.takeAt(Random::range(0, _unusedMeters.count()));
            } else if (isObject) {
                logError("OzMBTC - revealPiece - every object has been found already; the outcome has one too many.");
                stop = 0;
            }
            co_yield StartCoroutine(swingNeedle(stop));
            if (isObject) {
                if (const Ref<VisualEffectComponent> vfx = at(meterIconVfx, stop))
                    vfx->sceneObject()->setActive(true);
                setActive(at(meterIcons, stop), true);
                if (messageLabel)
                    messageLabel->setText(Localize::textUpper(METER_LOCALIZATIONS[stop],
                        CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true)));
                Audio::play(REVEAL_NUMBER);
                Audio::play(VOICE_LINES[stop], 1, 0, METER_REVEAL_SOUND_DELAY);
            } else {
                Audio::play(GAMEOVER_PICKED);
            }
            card->setSpriteName(CARD_SPRITES[stop]);
            card->markChanged();
            card->makePixelPerfect();
            createPickLabel(go, pick, false);
            co_yield StartCoroutine(rollCredits(pick->credits));
        }
    }

    if (!pick->isGameOver) {
        // No entries left without a game over means that the first stage is won, so the curtain
        // opens instead of another pick being asked for.
        if (_pickemOutcome->entryCount() > 0) {
            if (messageLabel)
                messageLabel->setText(Localize::textUpper(PICK_AGAIN));
        } else {
            openLeverStage(pick);
        }
        colorUnrevealedPieces(Color::white());
        _isWaitingForTouch = true;
        co_return;
    }

    if (messageLabel)
        messageLabel->setText(Localize::textUpper(GAME_OVER));
    // Each round takes one reveal from the outcome and one piece from the list, and whichever runs
    // out first ends the loop.
    while (const Shared<PickemPick> reveal = _pickemOutcome->getNextReveal()) {
        if (_unrevealedPieces.empty())
            break;
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        co_yield StartCoroutine(revealPiece(_unrevealedPieces.front(), reveal, true));
    }
    co_yield RuxoWaitForSeconds(1);
    BonusGamePresenter::instance()->gameEnded();
}

// Swings the needle in three moves: past the target on a random side, past it on the other side,
// then to rest. Stop 4 has target 0, so with a positive sign it goes to 45, -45 and 0. Stop 0 has
// target 65: a positive sign gives 110, held at 75, then 20, then 65.
Routine OzMBTC::swingNeedle(int stop)
{
    const float target = METER_ANGLES[stop];
    const float overshoot = target + NEEDLE_OVERSHOOT * static_cast<float>(CommonMath::randomSign());
    const float first = std::clamp(overshoot, -NEEDLE_LIMIT, NEEDLE_LIMIT);
    const float towardTarget = target > overshoot ? 1.0f : target < overshoot ? -1.0f : 0.0f;
    // This starts from the unclamped overshoot, so the second swing lands 45 degrees beyond the
    // target on the other side before the limit applies. Starting from the clamped angle would
    // shift it.
    const float second = std::clamp(overshoot + 2 * NEEDLE_OVERSHOOT * towardTarget, -NEEDLE_LIMIT, NEEDLE_LIMIT);
    // The effect is created before the pivot check, so it plays even in a scene without a needle.
    if (meterVfxTemplate && stage(0))
        VisualEffectComponent::Create(meterVfxTemplate, stage(0));
    if (!needlePivot)
        co_return;
    Tween::rotateTo(needlePivot, Vec3(0, 0, first), {.time = TIME_METER_MOVE, .ease = Ease::OutQuad, .local = true});
    co_yield RuxoWaitForSeconds(TIME_METER_MOVE);
    Tween::rotateTo(needlePivot, Vec3(0, 0, second), {.time = TIME_METER_MOVE, .ease = Ease::InOutQuad, .local = true});
    co_yield RuxoWaitForSeconds(TIME_METER_MOVE);
    Tween::rotateTo(
        needlePivot, Vec3(0, 0, target), {.time = TIME_METER_FINISH, .ease = Ease::OutElastic, .local = true});
    co_yield RuxoWaitForSeconds(TIME_METER_FINISH);
}

// Switches to the prize ring. The ring named by the last pick's bonusGame comes first, then the
// one init may have stored; with neither, the bonus ends before the stages are swapped.
void OzMBTC::openLeverStage(const Shared<PickemPick>& lastPick)
{
    const Shared<SlotOutcome> ring =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, lastPick->bonusGame, true, false);
    if (ring) {
        const Shared<WheelOutcome> wheel = makeShared<WheelOutcome>(ring, false, 0, false);
        _wheelPick = wheel->getNextEntry();
    }
    if (!_wheelPick) {
        logError("OzMBTC - openLeverStage - the outcome holds no prize ring for the curtain, so the bonus ends.");
        _isWaitingForTouch = false;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    setActive(stage(0), false);
    setActive(stage(1), true);
    // The last object's message named a prize that is paid; it must not read as the ring's.
    if (messageLabel)
        messageLabel->setText("");
    // Prize i belongs to label i and glow i, and winIndex later counts in the same order, so the
    // scene lists must follow the outcome's order.
    for (int i = 0; i < _wheelPick->wins.count(); ++i) {
        if (const Ref<Label> label = at(wheelValueLabels, i))
            label->setText(
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(_wheelPick->wins[i]->credits), true));
        if (const Ref<Sprite> glow = at(wheelGlows, i))
            glow->setAlpha(0);
    }
    Audio::stopMusic(MUSIC_FADE_OUT);
    Audio::switchMusicKey(STAGE_TWO_BACKGROUND_MUSIC, -1);
    Audio::play(STAGE_TWO_OPENING_SOUND);
}

// The touch gate is closed before the routine starts, so a second tap cannot run the ring and pay
// its prize again.
void OzMBTC::leverClicked()
{
    if (!_isWaitingForTouch || !_wheelPick)
        return;
    _isWaitingForTouch = false;
    StartCoroutine(showWheelResults());
}

// Plays the lever, the lights and the payment strictly in sequence, each step waiting for the one
// before. The winner is already fixed in _wheelPick; the chasing light only leads up to it.
Routine OzMBTC::showWheelResults()
{
    if (leverSprite) {
        const Ref<SceneObject> lever = leverSprite->sceneObject();
        const Vec3 scale = lever->transform()->localScale();
        Tween::scaleTo(lever, Vec3(scale.x, LEVER_PULLED_SCALE_Y, scale.z), {.time = TIME_LEVER_PULLED_DOWN});
        const Vec3 at = lever->transform()->localPosition();
        Tween::moveTo(lever, Vec3(at.x, LEVER_PULLED_Y, at.z), {.time = TIME_LEVER_PULLED_DOWN, .local = true});
    }
    setActive(leverGlow ? leverGlow->sceneObject() : nullptr, false);
    setActive(tapLevelLabel ? tapLevelLabel->sceneObject() : nullptr, false);
    Audio::play(LEVER_PULLED_DOWN);
    co_yield RuxoWaitForSeconds(TIME_LEVER_PULLED_DOWN);

    setActive(lightsParent, true);
    // The handle is kept so that this sound can be faded out when the chase is over.
    const Ref<PlayingAudio> buzzing = Audio::play(ELECTIRCAL_BUZZING, 1, 0, 0, std::numeric_limits<float>::infinity());
    co_yield RuxoWaitForSeconds(STAGE_TWO_STARTUP_TIME);
    if (handleParent)
        Tween::rotateTo(handleParent, Vec3(0, 0, HANDLE_TURN), {.time = TIME_LEVER_PULLED_RIGHT, .local = true});
    Audio::play(LEVER_PULLED_RIGHT);
    co_yield RuxoWaitForSeconds(TIME_LEVER_PULLED_RIGHT);

    // Twice round the ring, then on to the position before the winning one.
    const int positions = wheelValueSizers.count();
    const int winIndex = _wheelPick->winIndex;
    // With 6 positions and winIndex 2 this makes 14 steps. The last has i = 13 and lights position
    // 1, and the code after the loop then lights position 2 and leaves it on.
    const int steps = winIndex + 2 * positions;
    for (int i = 0; i < steps && positions > 0; ++i) {
        const int p = i % positions;
        if (const Ref<Sprite> glow = at(wheelGlows, p))
            glow->setAlpha(1);
        VisualEffectComponent::Create(wheelGlowVfxTemplate, at(wheelGlowVfxAnchors, p));
        co_yield StartCoroutine(CommonEffects::throb(wheelValueSizers[p], LIGHT_THROB, TIME_BETWEEN_WHEEL_LIGHTS));
        if (const Ref<Sprite> glow = at(wheelGlows, p))
            glow->setAlpha(0);
        // The last step plays the flourish in place of a light sound. The remainder repeats the
        // sounds if the ring has more positions than the list has entries.
        Audio::play(i == steps - 1 ? std::string(FINAL_LIGHT_SOUND) : LIGHTSOUNDS[p % LIGHTSOUNDS.count()]);
    }

    if (buzzing)
        Audio::stopSound(buzzing, LOOP_FADE_OUT);
    if (const Ref<Sprite> glow = at(wheelGlows, winIndex))
        glow->setAlpha(1);
    VisualEffectComponent::Create(wheelGlowWinVfxTemplate, at(wheelGlowVfxAnchors, winIndex));
    if (const Ref<SceneObject> sizer = at(wheelValueSizers, winIndex))
        Tween::scaleTo(sizer, Vec3(LIGHT_THROB, LIGHT_THROB, LIGHT_THROB), {.time = WIN_GROWTH_TIME});
    co_yield StartCoroutine(rollCredits(_wheelPick->credits));
    co_yield RuxoWaitForSeconds(TIME_AFTER_STAGE_TWO_ENDS);
    BonusGamePresenter::instance()->gameEnded();
}

// Adds to the presenter's payout first and animates afterwards, so the total is right even if
// another count cuts this one short. The payout stays in its raw form; paidFor is applied only to
// the values that are displayed.
Routine OzMBTC::rollCredits(int64_t addAmount)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += addAmount;
    if (_autoMode) {
        updateCreditsRoll(BonusGamePresenter::paidFor(presenter->currentPayout));
        co_return;
    }
    // Counts may overlap: each one first ends the count still running, so the labels end on the payout.
    co_yield StartCoroutine(winCounts->count(at(winningsAmountLabels, 0), BonusGamePresenter::paidFor(before),
        BonusGamePresenter::paidFor(presenter->currentPayout), {this, &OzMBTC::updateCreditsRoll}));
}

// Tween callback for the piece being faded. The null check covers an update that arrives after a
// greyed reveal has cleared _revealingPiece.
void OzMBTC::updateRevealingAlpha(float alpha)
{
    if (_revealingPiece)
        _revealingPiece->setAlpha(alpha);
}

void OzMBTC::colorUnrevealedPieces(Color color)
{
    for (const Ref<SceneObject>& piece : _unrevealedPieces) {
        if (const Ref<Sprite> sprite = piece->component<Sprite>())
            sprite->setColor(color);
    }
}

// Writes the pick's credits where the piece stands. The position is converted as in createCard,
// but z is -10 to set the figure apart from a card at 0. The piece may already be inactive, since
// only its transform is read.
void OzMBTC::createPickLabel(const Ref<SceneObject>& go, const Shared<PickemPick>& pick, bool isFailed)
{
    const Ref<SceneObject> holder = SceneObject::create("Pick Label", revealedParent);
    holder->setLayer(REVEAL_LAYER);
    holder->transform()->setLocalScale(Vec3::one());
    holder->transform()->setPosition(go->transform()->position());
    const Vec3 local = holder->transform()->localPosition();
    holder->transform()->setLocalPosition(Vec3(local.x, local.y, -10));
    // The font's own size, which a new label has no other way of knowing.
    const Ref<SceneObject> text = SceneObject::create("Label", holder->transform());
    text->transform()->setLocalScale(Vec3(PICK_LABEL_FONT_SIZE, PICK_LABEL_FONT_SIZE, 1));
    const Ref<Label> label = text->addComponent<Label>();
    label->shrinkToFit = true;
    label->maxLineCount = 1;
    label->lineWidth = static_cast<int>(pickLabelWidth(go));
    label->setColor(isFailed ? Color::grey() : hex("#FFDD00"));
    label->effectStyle = Label::Effect::Outline;
    label->effectColor = hex("#2e063a");
    label->effectDistance = Vec2(2, 2);
    if (revealFont)
        label->setFont(revealFont);
    label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
    label->depth = 5;
    label->makePixelPerfect();
}

// For example, a neighbour 200 units away in the same row leaves 200 - 30 = 170, which is below
// the standard 325 and so becomes the width. At 80 units the result would be 50, and the lower
// bound raises it to 64.
float OzMBTC::pickLabelWidth(const Ref<SceneObject>& go) const
{
    // The figures of two pieces side by side stand at the pieces' places, so where the pieces are laid closer than
    // the figure's width, a large amount would run into its neighbour's: the figure shrinks to its piece's room.
    const Vec3 here = revealedParent->toLocal(go->transform()->position());
    float width = PICK_LABEL_WIDTH;
    // This goes through the full list of pieces, not the unrevealed ones, because pieces already
    // opened have figures of their own to keep clear of.
    for (const Ref<SceneObject>& piece : pieces) {
        if (!piece || piece == go)
            continue;
        const Vec3 there = revealedParent->toLocal(piece->transform()->position());
        if (std::abs(there.y - here.y) < PICK_LABEL_FONT_SIZE)
            width = std::min(width, std::abs(there.x - here.x) - PICK_LABEL_GAP);
    }
    return std::max(width, PICK_LABEL_FONT_SIZE);
}

// Expects an amount that has already been through paidFor. The count is handed only the first
// label, and this callback keeps the others in step with it.
void OzMBTC::updateCreditsRoll(int64_t value)
{
    for (const Ref<Label>& label : winningsAmountLabels)
        label->setText(CreditsEconomy::convertCredits(value, true));
}

Ref<SceneObject> OzMBTC::stage(int index) const
{
    return at(stages, index);
}

} // namespace casino
