/*
 * Runs the shot-glass pick stage of a bonus, from the idle invitations through each pick to the
 * closing reveal. onCreate starts two endless routines, one that animates a random glass and one
 * that cycles a label's colour, and lays out a line of text word by word. A pick comes in through
 * onPickSelected, which locks input and starts revealPick; that waits for Teddy's drink and for
 * drinkShot, which shows the result and moves the counters, and then calls back. revealAllPicks
 * expects picking to be over: it stops the invitations, opens the glasses left and gives input
 * back. Glasses, glows and reveal texts share one index across their lists.
 */
#include "games/ted01/PartyTimePickem.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "sdk/analytics/Crittercism.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

#include <charconv>

namespace casino {

REGISTER_COMPONENT(PartyTimePickem, RuxoCoroutineBehaviour);

namespace {

// A pick's code is one of these two words or a number of credits: drinkShot and revealAllPicks
// treat a code that matches neither word as a number.
constexpr const char* MICROPHONE = "ADVANCE";
constexpr const char* KNIFE = "BAD";
// WORD_GAP lies between the edges of neighbouring words. MIC_GAP and HALF_GAP are both measured
// from the centre of the first half's last word, so the mesh at 100 stands midway to the second
// half's start at 200.
constexpr float WORD_GAP = 35;
constexpr float MIC_GAP = 100;
constexpr float HALF_GAP = 200;
constexpr float TRACE_SCALE = 14;
constexpr float COLOR_TWEEN_SECONDS = 1;
constexpr float COLOR_HOLD_SECONDS = 1;
const Color REVEAL_GREY{0.25f, 0.25f, 0.25f, 1};

void greyAll(const Ref<SceneObject>& object)
{
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>())
        widget->setColor(REVEAL_GREY);
}

} // namespace

// The counters, the index list and revealWait are not registered here: they get their values from
// the initialisers, onCreate and the constructor.
void PartyTimePickem::describe(Description<PartyTimePickem>& type)
{
    type.field("buttonSelections", &PartyTimePickem::buttonSelections)
        .field("buttonPickMeAnimations", &PartyTimePickem::buttonPickMeAnimations)
        .field("revealTexts", &PartyTimePickem::revealTexts)
        .field("pickedMicrophones", &PartyTimePickem::pickedMicrophones)
        .field("pickedKnives", &PartyTimePickem::pickedKnives)
        .field("micIndents", &PartyTimePickem::micIndents)
        .field("micTraceLocations", &PartyTimePickem::micTraceLocations)
        .field("winLabel", &PartyTimePickem::winLabel)
        .field("sparkleTrail", &PartyTimePickem::sparkleTrail)
        .field("micExplosion", &PartyTimePickem::micExplosion)
        .field("micTrace", &PartyTimePickem::micTrace)
        .field("pickShotLabel", &PartyTimePickem::pickShotLabel)
        .field("duckEndText", &PartyTimePickem::duckEndText)
        .field("scrollTextParent", &PartyTimePickem::scrollTextParent)
        .field("wordTemplate", &PartyTimePickem::wordTemplate)
        .field("micMesh", &PartyTimePickem::micMesh)
        .field("ted", &PartyTimePickem::ted)
        .method("updateRValue", &PartyTimePickem::updateRValue)
        .method("updateGValue", &PartyTimePickem::updateGValue)
        .method("updateBValue", &PartyTimePickem::updateBValue);
}

PartyTimePickem::PartyTimePickem()
    : revealWait(makeShared<SkippableWait>())
{
}

// Reads the leading digits and scales them by both wager multipliers: "500" with multipliers 2 and
// 3 gives 3000. A code that does not start with a number, or one too large for 64 bits, counts as
// 0, since from_chars then leaves credits untouched and does not throw.
int64_t PartyTimePickem::creditsOf(const std::string& code)
{
    int64_t credits = 0;
    std::from_chars(code.data(), code.data() + code.size(), credits);
    return credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
}

void PartyTimePickem::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    for (const Ref<Label>& text : revealTexts)
        text->setAlpha(0);
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->useMultiplier = true;
    Audio::switchMusicKey(Audio::soundMap("progressive_idle"));
    Audio::stopMusic(2);
    // One index per glass. The list is filled before the invitation routine starts, so that its
    // first turn has glasses to choose from.
    for (int i = 0; i < buttonSelections.count(); ++i)
        animationIndicies.push_back(i);
    // Started by name so that revealAllPicks can stop it by the same name.
    StartCoroutine(PICK_ME_ROUTINE, pickShotToAnimate());
    StartCoroutine(cycleLabelColor());
    Audio::play("ctDarvoMelkZorevUdorerIsHere");
    buildScrollingLine();
}

// Each turn works on a fresh copy of animationIndicies, so leaving out the last glass affects that
// turn alone, whereas the removal in onPickSelected is for good. With glasses 0, 2 and 5 left and
// 2 animated last, the draw is between 0 and 5.
Routine PartyTimePickem::pickShotToAnimate()
{
    while (true) {
        List<int> choices = animationIndicies;
        // The glass that invited last waits a turn, unless it is the only one left, which then invites again.
        if (choices.count() > 1)
            choices.remove(previousAnimationIndex);
        // With no glass left the routine idles from wait to wait; it does not end by itself.
        if (!choices.empty()) {
            // The draw gives a position in choices, and the glass index is the value stored there.
            // The two differ once a glass has been picked.
            const int glass = choices[Random::range(0, choices.count())];
            if (const Ref<SceneObject> button = at(buttonSelections, glass))
                if (const Ref<Animator> animator = button->component<Animator>())
                    animator->play("shot_glass_pickme");
            if (const Ref<SceneObject> glow = at(buttonPickMeAnimations, glass))
                if (const Ref<Animator> animator = glow->component<Animator>())
                    animator->play("shot_glass_glow");
            previousAnimationIndex = glass;
        }
        co_yield RuxoWaitForSeconds(PICK_ME_SECONDS);
    }
}

// Each step raises one channel from 0 to 1 while it lowers another from 1 to 0. With one second of
// tween and one of hold, a step takes 2 seconds and the full round 6.
Routine PartyTimePickem::cycleLabelColor()
{
    using Update = void (PartyTimePickem::*)(float);
    struct Step {
        Update rising;
        Update falling;
    };
    // Each row lowers the channel that the row before it raised, and the first row lowers the one
    // raised by the last. Another order would make a channel jump, because the tweens start from
    // fixed values and not from the current colour.
    const Step steps[] = {{&PartyTimePickem::updateRValue, &PartyTimePickem::updateBValue},
        {&PartyTimePickem::updateGValue, &PartyTimePickem::updateRValue},
        {&PartyTimePickem::updateBValue, &PartyTimePickem::updateGValue}};
    while (true) {
        for (const Step& step : steps) {
            Tween::value(sceneObject(), 0.0f, 1.0f, {this, step.rising}, {.time = COLOR_TWEEN_SECONDS});
            Tween::value(sceneObject(), 1.0f, 0.0f, {this, step.falling}, {.time = COLOR_TWEEN_SECONDS});
            // The colour holds for a second once the tweens have reached it.
            co_yield RuxoWaitForSeconds(COLOR_TWEEN_SECONDS + COLOR_HOLD_SECONDS);
        }
    }
}

// Writes one channel and leaves the others alone, so the rising and the falling tween can work on
// the same colour at once. The tweens run whether or not there is a label with two gradient steps,
// hence the early return.
void PartyTimePickem::setGradientChannel(int channel, float value)
{
    if (!pickShotLabel || pickShotLabel->gradientSteps.count() < 2)
        return;
    Color& color = pickShotLabel->gradientSteps[1].color;
    (channel == 0 ? color.r : channel == 1 ? color.g : color.b) = value;
    pickShotLabel->markChanged();
}

void PartyTimePickem::updateRValue(float value)
{
    setGradientChannel(0, value);
}

void PartyTimePickem::updateGValue(float value)
{
    setGradientChannel(1, value);
}

void PartyTimePickem::updateBValue(float value)
{
    setGradientChannel(2, value);
}

void PartyTimePickem::updatePicks(int64_t value)
{
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(value));
}

// The line is built once, from copies of wordTemplate, with the mesh between its halves.
void PartyTimePickem::buildScrollingLine()
{
    firstTextBit = Localize::text("collect_3");
    secondTextBit = Localize::text("to_advance_to_karaoke");
    if (!wordTemplate || !scrollTextParent)
        return;
    const float lastX = layWords(firstTextBit, 0, 0);
    if (micMesh) {
        micMesh->transform()->setParent(scrollTextParent->transform(), Keep::Local);
        micMesh->transform()->setLocalPosition({lastX + MIC_GAP, 0, 0});
        micMesh->transform()->setLocalRotation(wordTemplate->transform()->localRotation());
    }
    // The previous width is passed as 0 here, so the first word's left edge lies HALF_GAP +
    // WORD_GAP, or 235, beyond lastX.
    layWords(secondTextBit, lastX + HALF_GAP, 0);
    // The template goes last, because both layWords calls copy it and the mesh takes its rotation.
    destroy(wordTemplate);
}

// Places each word by its centre and returns the centre of the last one, or previousX if there are
// no words. From 0 and 0, a word 80 wide lands at 0 + 40 + 35 = 75, and a next one 60 wide at 75 +
// 40 + 30 + 35 = 180.
float PartyTimePickem::layWords(const std::string& text, float previousX, float previousWidth)
{
    float x = previousX;
    for (const std::string& word : split(text, ' ')) {
        const Ref<SceneObject> copy = instantiate(wordTemplate, scrollTextParent->transform());
        copy->setActive(true);
        const Ref<Label> label = copy->component<Label>();
        label->setText(word);
        const float width = WidgetExt::getLabelPixelSize(label).x;
        x = x + previousWidth / 2 + width / 2 + WORD_GAP;
        copy->transform()->setLocalRotation(wordTemplate->transform()->localRotation());
        copy->transform()->setLocalPosition({x, 0, 0});
        logInfo(formatText("SIZE OF WORD: {0} --- word: {1}", width, word));
        previousWidth = width;
    }
    return x;
}

// Input stays locked for the whole pick. revealPick unlocks it if another pick may follow; after
// the third microphone or a knife it is left locked, and revealAllPicks unlocks it at its end.
void PartyTimePickem::onPickSelected(Ref<SceneObject> button, Shared<PickemPick> pick, PickCallback callback)
{
    WidgetExt::disableAllMouseInput();
    setActive(pickShotLabel, false);
    const int index = buttonSelections.indexOf(button);
    setActive(at(buttonPickMeAnimations, index), false);
    // The glass must stop inviting now, while it is being drunk, and not just when it is
    // destroyed.
    animationIndicies.remove(index);
    // The text is made visible but blank, so drinkShot has just the amount to set. For a
    // microphone or a knife it stays blank.
    if (const Ref<Label> text = at(revealTexts, index)) {
        text->setAlpha(1);
        text->setText("");
    }
    if (const Ref<ClickMessage> message = button->component<ClickMessage>())
        message->setEnabled(false);
    StartCoroutine(revealPick(std::move(pick), button, index, std::move(callback)));
}

// Runs Teddy's animation and drinkShot side by side and goes on when both are done, so the glass
// is not destroyed under either of them.
Routine PartyTimePickem::revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index, PickCallback callback)
{
    Audio::play("TedSlurpShot");
    // The pictures and the trail are hung on the glass's parent, so they outlive the glass.
    const Ref<Transform> root = button->transform()->parent();
    const Ref<Animator> glass = button->component<Animator>();
    List<Shared<IRuxoYieldInstruction>> both;
    if (ted)
        both.push_back(makeShared<RuxoAnimatorYieldInstruction>(ted, "drink"));
    both.push_back(StartCoroutine(drinkShot(glass, pick, index, root)));
    co_yield makeShared<RuxoParrallelYieldInstruction>(both);
    destroy(button);
    // drinkShot has moved the counters by now. With 2 microphones and no knife, picking opens
    // again; with 3 microphones or one knife it stays closed.
    if (microphonesPicked < MICROPHONES_NEEDED && knivesPicked < 1) {
        WidgetExt::enableAllMouseInput();
        setActive(pickShotLabel, true);
    } else {
        setActive(pickShotLabel, false);
    }
    callback(pick);
}

// The knife and microphone branches leave early; other codes, and a missing pick, fall through to
// the credits. The counters double as indexes into the picture lists, so each is raised after its
// pictures have been fetched.
Routine PartyTimePickem::drinkShot(Ref<Animator> glass, Shared<PickemPick> pick, int index, Ref<Transform> root)
{
    Crittercism::LeaveBreadcrumb("Entering drink shot");
    if (glass)
        co_yield makeShared<RuxoAnimatorYieldInstruction>(glass, "shot_glass_reveal");
    Crittercism::LeaveBreadcrumb("After yield to glass reveal");
    const std::string code = pick ? pick->pick : "";
    if (code == KNIFE) {
        if (const Ref<SceneObject> knife = at(pickedKnives, knivesPicked)) {
            knife->transform()->setParent(root, Keep::Local);
            knife->transform()->setLocalPosition(Vec3::zero());
            knife->setActive(true);
        }
        if (duckEndText) {
            duckEndText->transform()->setPosition(root->position());
            duckEndText->setActive(true);
        }
        ++knivesPicked;
        Audio::play("TedRevealDuck");
        co_yield RuxoWaitForSeconds(0.7f);
        co_return;
    }
    if (code == MICROPHONE) {
        // Microphone pictures are taken from every second place: picks one to three use pictures
        // 0, 2 and 4, but slots 0, 1 and 2.
        const int m = microphonesPicked;
        if (const Ref<SceneObject> microphone = at(pickedMicrophones, 2 * m)) {
            microphone->transform()->setParent(root, Keep::Local);
            microphone->transform()->setLocalPosition(Vec3::zero());
            microphone->setActive(true);
        }
        const Ref<SceneObject> indent = at(micIndents, m);
        if (sparkleTrail && indent) {
            const Ref<SceneObject> trail = instantiate(sparkleTrail, root);
            trail->setActive(true);
            trail->transform()->setLocalPosition(Vec3::zero());
            // The trail starts at the glass and then moves under the slot with its world position
            // kept, so the local move to zero ends on the slot wherever the glass stands.
            trail->transform()->setParent(indent->transform(), Keep::World);
            const float flight =
                flightTimeOf(trail->transform()->localPosition(), indent->transform()->localPosition());
            Tween::moveTo(trail, Vec3::zero(), {.time = flight, .ease = Ease::Linear, .local = true});
            // Runs beside this routine, so the slot fills on landing while the trail lingers: a
            // flight of 0.4 seconds removes it after 0.6.
            StartCoroutine(turnOffCoin(flight + 0.2f, trail));
            Audio::play("value_land");
            co_yield RuxoWaitForSeconds(flight);
        }
        Ref<SceneObject> explosion;
        if (indent) {
            if (micExplosion) {
                explosion = instantiate(micExplosion, indent->transform());
                explosion->setActive(true);
                explosion->transform()->setLocalPosition(Vec3::zero());
            }
            if (const Ref<Sprite> slot = indent->component<Sprite>())
                slot->setEnabled(true);
        }
        Audio::play("value_move");
        co_yield RuxoWaitForSeconds(0.3f);
        if (const Ref<SceneObject> location = at(micTraceLocations, m); location && micTrace) {
            const Ref<SceneObject> trace = instantiate(micTrace, location->transform());
            trace->setActive(true);
            trace->transform()->setLocalPosition(Vec3::zero());
            trace->transform()->setLocalScale(Vec3::one() * TRACE_SCALE);
        }
        Audio::play("fastsparklyup1");
        ++microphonesPicked;
        co_yield RuxoWaitForSeconds(0.2f);
        if (explosion)
            destroy(explosion);
        co_return;
    }
    const int64_t amount = creditsOf(code);
    if (const Ref<Label> text = at(revealTexts, index))
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(amount)));
    // The payout is raised at once and the label then counts up to it. With 1000 before and a win
    // of 500, it rolls from paidFor(1000) to paidFor(1500), while the stored total stays free of
    // paidFor.
    const int64_t previous = BonusGamePresenter::portalPayout;
    BonusGamePresenter::portalPayout += amount;
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(previous),
        BonusGamePresenter::paidFor(BonusGamePresenter::portalPayout), winLabel));
}

Routine PartyTimePickem::turnOffCoin(float waitTime, Ref<SceneObject> coin)
{
    co_yield RuxoWaitForSeconds(waitTime);
    if (coin)
        destroy(coin);
}

// Deals the outcome's remaining reveals to the remaining glasses in list order. Without skipping,
// a glass takes 0.2 + 0.2 seconds, so four of them with the half seconds at both ends take about
// 2.6.
Routine PartyTimePickem::revealAllPicks(Shared<PickemOutcome> picks)
{
    if (scrollTextParent)
        destroy(scrollTextParent);
    StopCoroutine(PICK_ME_ROUTINE);
    Shared<PickemPick> reveal = picks ? picks->getNextReveal() : nullptr;
    // Starts past the places that the picks used: after 2 microphones, at places 0 and 2, the
    // reveals take 4, then 5. The counter is local, so microphonesPicked still tells how many were
    // picked.
    int microphone = 2 * microphonesPicked;
    co_yield RuxoWaitForSeconds(0.5f);
    while (reveal) {
        int shot = -1;
        for (int i = 0; i < buttonSelections.count() && shot < 0; ++i) {
            if (buttonSelections[i])
                shot = i;
        }
        // If there are more reveals than glasses, the rest are dropped.
        if (shot < 0)
            break;
        const Ref<SceneObject> glass = buttonSelections[shot];
        if (const Ref<Animator> animator = glass->component<Animator>())
            animator->play("shot_glass_reveal");
        const Vec3 place = glass->transform()->position();
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS_PRE));
        if (reveal->pick == MICROPHONE) {
            if (const Ref<SceneObject> picture = at(pickedMicrophones, microphone)) {
                picture->transform()->setPosition(place);
                picture->setActive(true);
                greyAll(picture);
            }
            ++microphone;
        } else if (reveal->pick == KNIFE) {
            if (const Ref<SceneObject> knife = at(pickedKnives, knivesPicked)) {
                knife->transform()->setPosition(place);
                knife->setActive(true);
                greyAll(knife);
                if (duckEndText) {
                    duckEndText->transform()->setPosition(place);
                    duckEndText->setActive(true);
                }
            }
            // Knives have no local counter: the member itself moves on so that the next knife
            // finds the next picture, and from here on it includes revealed knives.
            ++knivesPicked;
        } else if (const Ref<Label> text = at(revealTexts, shot)) {
            text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(creditsOf(reveal->pick))));
            text->setAlpha(1);
            text->setColor(REVEAL_GREY);
            // Effect and colour mode are reset so that the text shows as flat grey.
            text->effectStyle = Label::Effect::None;
            text->colorMode = Label::ColorMode::Solid;
        }
        if (glass)
            destroy(glass);
        // The emptied entry makes the search at the top of the loop move on to the next glass.
        buttonSelections[shot] = nullptr;
        if (!revealWait->isSkipping)
            Audio::play("DarOdariRidiv");
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS_POST));
        reveal = picks->getNextReveal();
    }
    co_yield RuxoWaitForSeconds(0.5f);
    WidgetExt::enableAllMouseInput();
}

} // namespace casino
