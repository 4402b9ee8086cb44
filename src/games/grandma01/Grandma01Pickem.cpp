/*
 * Runs the toy picking on top of `BoxMultiplierPickem`, which supplies the flow that these
 * overrides fill in. `revealedButtons` is the shared record: a picked toy is marked in
 * `prepareReveal`, and `revealOne` uses the marks to find the toys still closed. The game ends
 * either in `revealGameOver`, on a closed toy, or in `creditPickDone`, when the allowed number of
 * credit picks is reached. Both set `ending`, tell the presenter and open the remaining toys.
 */
#include "games/grandma01/Grandma01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Grandma01Pickem, BoxMultiplierPickem);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float ENTRANCE_STEP = 0.1f;

// Gives null both for a null object and for one without a parent. The scene hangs each button
// under its toy and each reveal text under a holder, so this is how the code gets from one to the
// other.
Ref<SceneObject> parentOf(const Ref<SceneObject>& object)
{
    const Ref<Transform> parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->sceneObject() : nullptr;
}

void show(const Ref<SceneObject>& object)
{
    if (object)
        object->setActive(true);
}

} // namespace

Grandma01Pickem::Grandma01Pickem()
{
    textCloneScale = TEXT_CLONE_SCALE;
}

void Grandma01Pickem::describe(Description<Grandma01Pickem>& type)
{
    type.field("toyBoxAnim", &Grandma01Pickem::boxAnim)
        .field("toyBoxLabel", &Grandma01Pickem::boxLabel)
        .field("toyBoxShadowLabel", &Grandma01Pickem::boxShadowLabel)
        .field("endRevealObject", &Grandma01Pickem::endRevealObject)
        .field("revealShadowTexts", &Grandma01Pickem::revealShadowTexts)
        .field("endTextShadows", &Grandma01Pickem::endTextShadows);
}

const BoxMultiplierPickem::Sounds& Grandma01Pickem::sounds() const
{
    static const Sounds keys{.intro = INTRO_VO_SOUND,
        .travel = TOY_TRAVEL_SOUND,
        .landed = TOY_LANDS_FLOURISH_SOUND,
        .lidOn = LID_ON_BOX_SOUND,
        .boxSlides = BOX_SLIDES_SOUND,
        .ringUp = RING_UP_SOUND};
    return keys;
}

// Each box has three names in a row: opening, open idle, closing. The idle of box 2 is therefore
// at index 4, and a new name must keep that rhythm.
const List<std::string>& Grandma01Pickem::boxAnimNames() const
{
    static const List<std::string> names{"grandma01_PTB_ToyBox 1_open_Animation", "grandma01_PTB_ToyBox 1_open_Idle",
        "grandma01_PTB_ToyBox 1_close_Animation", "grandma01_PTB_ToyBox 2_open_Animation",
        "grandma01_PTB_ToyBox 2_open_Idle", "grandma01_PTB_ToyBox 2_close_Animation",
        "grandma01_PTB_ToyBox 3_open_Animation", "grandma01_PTB_ToyBox 3_open_Idle",
        "grandma01_PTB_ToyBox 3_close_Animation"};
    return names;
}

void Grandma01Pickem::init()
{
    BoxMultiplierPickem::init();
    if (!pickemOutcome)
        return;
    // The outcome lists the toys that are left over at the end, so 14 buttons with 10 reveals
    // allow 4 picks. Both numbers are ready only after the base `init()`.
    maxPicks = buttonSelections.count() - pickemOutcome->revealCount();
    // The toys pop up one after another as the bonus opens.
    StartCoroutine(beginningToySequence());
}

void Grandma01Pickem::startMusic()
{
    Audio::switchMusicKeyImmediate(BONUS_BG, MUSIC_FADE_OUT);
}

// All toys shrink to nothing before the first wait, so none shows at full size ahead of its turn.
// A button without a toy still takes its step; 14 buttons need 14 × 0.1 + 0.1 = 1.5 seconds, and
// only then is the mouse enabled.
Routine Grandma01Pickem::beginningToySequence()
{
    for (const Ref<SceneObject>& button : buttonSelections) {
        if (const Ref<SceneObject> toy = parentOf(button))
            toy->transform()->setLocalScale({0, 0, 0});
    }
    for (int i = 0; i < buttonSelections.count(); ++i) {
        if (const Ref<SceneObject> toy = parentOf(buttonSelections[i]))
            Tween::scaleTo(toy, Vec3{1, 1, 1}, {.time = ENTRANCE_STEP, .ease = Ease::Linear});
        co_yield RuxoWaitForSeconds(ENTRANCE_STEP);
    }
    co_yield RuxoWaitForSeconds(ENTRANCE_STEP);
    WidgetExt::enableAllMouseInput();
}

Ref<SceneObject> Grandma01Pickem::pickMeItem()
{
    // Any toy may be drawn; one already picked has no button left to shake, and gets the sound alone.
    if (buttonSelections.empty())
        return nullptr;
    return parentOf(buttonSelections[Random::range(0, buttonSelections.count())]);
}

void Grandma01Pickem::prepareReveal(int index)
{
    Audio::play(PICK_TOY_FLOURISH_SOUND);
    // The record has room for `MAX_TOYS` entries, so a higher index must not be written.
    if (index < MAX_TOYS)
        revealedButtons[index] = true;
    // The holder is shown with empty text, so no old amount appears before the real one is filled
    // in.
    for (const Ref<Label>& label : {at(revealTexts, index), at(revealShadowTexts, index)}) {
        if (!label)
            continue;
        show(parentOf(label->sceneObject()));
        label->setText("");
    }
}

Routine Grandma01Pickem::revealGameOver(Shared<PickemPick> pick, Ref<SceneObject> button, int index)
{
    ending = true;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    Audio::play(OUT_OF_STOCK_SOUND);
    const int64_t credits = pick->credits;
    // The old payout is read before the credits are added, as the rollup needs both ends: 500 and
    // a toy of 200 count from 500 to 700.
    const int64_t previousPayout = presenter->currentPayout;
    if (button)
        destroy(button);
    showClosedToy(index, credits);
    co_yield RuxoWaitForSeconds(END_TEXT_REVEAL_WAIT);

    presenter->currentPayout += credits;
    // The rollup runs alongside the reveals; only the reveals are waited for before the presenter
    // hears that the game has ended.
    StartCoroutine(rollupTo(previousPayout, presenter->currentPayout));
    co_yield StartCoroutine(revealAllPicks());
    Audio::play(ATTABOY_SOUND, 1, 0, ATTABOY_DELAY);
    presenter->gameEnded();
    WidgetExt::enableAllMouseInput();
}

// Serves both the closed toy that was picked and those opened at the end; `revealOne` greys the
// text afterwards.
void Grandma01Pickem::showClosedToy(int index, int64_t credits)
{
    show(at(endRevealObject, index));
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
    for (const Ref<Label>& label : {at(endTexts, index), at(endTextShadows, index)}) {
        if (!label)
            continue;
        label->setText(text);
        show(label->sceneObject());
        label->transform()->setLocalScale(textCloneScale);
    }
}

void Grandma01Pickem::playRevealSound()
{
    Audio::play(Audio::soundMap(REVEAL_OTHERS));
}

List<Ref<SceneObject>> Grandma01Pickem::flyingTexts(int index) const
{
    List<Ref<SceneObject>> texts;
    for (const Ref<Label>& label : {at(revealTexts, index), at(revealShadowTexts, index)}) {
        if (label)
            texts.push_back(label->sceneObject());
    }
    return texts;
}

// A toy that paid credits needs neither its flown texts nor its closed text. As long as it is
// marked in `revealedButtons`, `revealOne` won't touch the destroyed labels.
void Grandma01Pickem::creditPickLanded(int index)
{
    for (const Ref<Label>& label : {at(revealTexts, index), at(revealShadowTexts, index), at(endTexts, index)}) {
        if (label)
            destroy(label);
    }
}

Routine Grandma01Pickem::creditPickDone()
{
    // With `maxPicks` at 4, the first three picks return here and the fourth goes on to end the
    // game.
    if (++numberOfPicksSoFar != maxPicks)
        co_return;
    // The last toy that the outcome leaves to pick ends the game; the rest open while the bonus closes.
    ending = true;
    BonusGamePresenter::instance()->gameEnded();
    WidgetExt::enableAllMouseInput();
    co_yield StartCoroutine(revealAllPicks());
}

// Opens the lowest toy not yet marked and gives false when none is left. With toys 0 and 2 marked,
// the first call takes toy 1 and the next toy 3.
bool Grandma01Pickem::revealOne(const Shared<PickemPick>& reveal)
{
    int index = 0;
    while (index < buttonSelections.count() && index < MAX_TOYS && revealedButtons[index])
        ++index;
    if (index >= buttonSelections.count() || index >= MAX_TOYS)
        return false;
    // Marking at once makes the next call move on, even if this toy has no button or labels.
    revealedButtons[index] = true;
    const Ref<SceneObject> button = buttonSelections[index];
    EndReveal::greyOut(button ? button->componentInChildren<Sprite>(Include::Inactive) : nullptr);
    if (reveal->isGameOver) {
        showClosedToy(index, reveal->credits);
        greyLabel(at(endTexts, index));
        return true;
    }
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits));
    for (const Ref<Label>& label : {at(revealTexts, index), at(revealShadowTexts, index)}) {
        if (!label)
            continue;
        clearStyler(label);
        label->setText(text);
        label->transform()->setLocalScale(textCloneScale);
    }
    greyLabel(at(revealTexts, index));
    // The holder is shown last, when its text is already filled, scaled and grey.
    if (const Ref<Label> text = at(revealTexts, index))
        show(parentOf(text->sceneObject()));
    return true;
}

} // namespace casino
