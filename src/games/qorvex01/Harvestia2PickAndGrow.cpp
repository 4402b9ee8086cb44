/*
 * Runs a two-step pick bonus: one crate tells the number of picks, then animals are picked for
 * credits. init reads the outcome, a press goes through pickemButtonPressed to pick, and
 * revealSlot shows the result and adds an animal's credits to the payout. Once the crate is picked
 * or the outcome has no entries left, revealRemainingSlots opens the rest and either moves on to
 * the animals or ends the game. Reveals close the input flag while they run, and update makes
 * waiting animals fidget between picks.
 */
#include "games/qorvex01/Harvestia2PickAndGrow.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickemButtonShaker.h"
#include "games/qorvex01/Harvestia2AnimatedAnimal.h"
#include "media/audio/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(Harvestia2PickAndGrow, ChallengeGame);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float CRATE_REVEAL_WAIT = 0.5f;
constexpr float PRIZE_CELEBRATION = 1.75f;
constexpr float PRIZE_VOICE_DELAY = 0.5f;
constexpr float AFTER_SCORE = 0.1f;
constexpr float AFTER_ANIMAL_REVEALS = 2;
constexpr float AFTER_CRATE_REVEALS = 1;
constexpr const char* GREY_SHADER = "Unlit/GUI Texture Monochrome";
constexpr Color GREY = Color::grey();

// Passes null through, so lookups can be chained and tested once at the end.
Ref<SceneObject> childOf(const Ref<SceneObject>& slot, std::string_view name)
{
    return slot ? slot->find(name) : nullptr;
}

Ref<Label> amountOf(const Ref<SceneObject>& slot)
{
    const Ref<SceneObject> text = childOf(slot, "Amount Text");
    return text ? text->component<Label>() : nullptr;
}

void showAmount(const Ref<SceneObject>& slot, const std::string& text, bool isGrey)
{
    const Ref<Label> label = amountOf(slot);
    if (!label)
        return;
    label->setText(text);
    label->sceneObject()->setActive(true);
    // The gradient's end has a colour of its own, so both are set to grey the whole text.
    if (isGrey) {
        label->endGradientColor = GREY;
        label->setColor(GREY);
    }
}

// Wraps a crate's count as a pick, so that crates can go through the same revealSlot as animals.
// Only the text is filled in.
Shared<PickemPick> countPick(const std::string& count)
{
    const auto pick = makeShared<PickemPick>();
    pick->pick = count;
    return pick;
}

} // namespace

void Harvestia2PickAndGrow::describe(Description<Harvestia2PickAndGrow>& type)
{
    type.field("milkPick", &Harvestia2PickAndGrow::milkPick)
        .field("milkCrates", &Harvestia2PickAndGrow::milkCrates)
        .field("animalPick", &Harvestia2PickAndGrow::animalPick)
        .field("animals", &Harvestia2PickAndGrow::animals)
        .field("prizeAnimalSignTemplate", &Harvestia2PickAndGrow::prizeAnimalSignTemplate)
        .field("fireworkEffect", &Harvestia2PickAndGrow::fireworkEffect)
        .field("winAmountText", &Harvestia2PickAndGrow::winAmountText)
        .field("pickCountText", &Harvestia2PickAndGrow::pickCountText)
        .field("inputBlocker", &Harvestia2PickAndGrow::inputBlocker)
        .field("instructionText", &Harvestia2PickAndGrow::instructionText)
        .method("pickemButtonPressed", &Harvestia2PickAndGrow::pickemButtonPressed);
}

void Harvestia2PickAndGrow::onCreate()
{
    ChallengeGame::onCreate();
    // animateScore and revealRemainingSlots use these helpers without a test, so they must exist
    // before the first pick.
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
}

void Harvestia2PickAndGrow::setInputEnabled(bool isEnabled)
{
    _buttonsEnabled = isEnabled;
    // The blocker mirrors the flag: it is active exactly while presses are refused.
    if (inputBlocker)
        inputBlocker->setActive(!isEnabled);
}

void Harvestia2PickAndGrow::init()
{
    _pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (!_pickemOutcome) {
        logError("Harvestia2PickAndGrow - init - the bonus has no pick'em outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // Read before the first entry is taken, because the crate and the pick counter both need the
    // full number.
    numTotalAnimalPicks = _pickemOutcome->entryCount();
    for (const Ref<SceneObject>& animal : animals) {
        // A null animal still adds a position, which keeps the two lists aligned by index for
        // shuffleAnimals.
        animalPositions.push_back(animal ? animal->transform()->localPosition() : Vec3());
        remainingAnimals.push_back(animal);
    }
    animalPickMeAnimationTimer = TIME_BETWEEN_ANIMAL_PICK_ME_ANIMS;
    setupPickemStep();
    Audio::play(PICK_A_MILK_CRATE);
    _didInit = true;
}

void Harvestia2PickAndGrow::setupPickemStep()
{
    if (currentStep == PickStepEnum::Milk) {
        if (milkPick)
            milkPick->setActive(true);
        if (animalPick)
            animalPick->setActive(false);
        return;
    }
    if (milkPick)
        milkPick->setActive(false);
    // The animals change places while their group is still hidden.
    shuffleAnimals();
    if (animalPick)
        animalPick->setActive(true);
    Audio::switchMusicKeyImmediate(STAGE_2_BACKGROUND_MUSIC, MUSIC_FADE_OUT);
    if (pickCountText)
        pickCountText->setText(std::to_string(numTotalAnimalPicks));
}

void Harvestia2PickAndGrow::advanceToNextStep()
{
    // Works only from the crate step, so a second call can't shuffle the animals or switch the
    // music again.
    if (currentStep != PickStepEnum::Milk)
        return;
    currentStep = PickStepEnum::Animals;
    setupPickemStep();
}

void Harvestia2PickAndGrow::shuffleAnimals()
{
    // Each place swaps with itself or a later one, which gives a fair shuffle. The list is then
    // laid over the positions saved by init: if A, B, C becomes C, A, B, then C moves to A's old
    // place.
    for (int i = 0; i < animals.count(); ++i)
        std::swap(animals[i], animals[Random::range(i, animals.count())]);
    for (int k = 0; k < animals.count() && k < animalPositions.count(); ++k) {
        if (animals[k])
            animals[k]->transform()->setLocalPosition(animalPositions[k]);
    }
}

void Harvestia2PickAndGrow::update()
{
    ChallengeGame::update();
    if (currentStep != PickStepEnum::Animals || isRevealingRemainingSlots)
        return;
    // The timer also runs during a fidget, but it is reset when the fidget ends, so the full 3
    // seconds lie between the end of one and the start of the next.
    animalPickMeAnimationTimer -= Time::delta();
    if (isPlayingAnimalPickMeAnim) {
        // An animal that has no component, declined to fidget or was picked meanwhile also counts
        // as finished, so the cycle can't stall on it.
        if (!animatedPickMeAnimal || !animatedPickMeAnimal->isPlayingChildPickMeAnimation()) {
            isPlayingAnimalPickMeAnim = false;
            animalPickMeAnimationTimer = TIME_BETWEEN_ANIMAL_PICK_ME_ANIMS;
        }
        return;
    }
    if (animalPickMeAnimationTimer > 0 || remainingAnimals.empty())
        return;
    const Ref<SceneObject> chosen = remainingAnimals[Random::range(0, remainingAnimals.count())];
    animatedPickMeAnimal = chosen ? chosen->component<Harvestia2AnimatedAnimal>() : nullptr;
    isPlayingAnimalPickMeAnim = true;
    if (animatedPickMeAnimal)
        animatedPickMeAnimal->playChildPickMeAnimation();
}

void Harvestia2PickAndGrow::pickemButtonPressed(const Ref<SceneObject>& buttonObj)
{
    // revealSlot closes this flag while a result is shown, which keeps a second press from taking
    // another entry.
    if (!inputEnabled() || !buttonObj)
        return;
    StartCoroutine(pick(buttonObj));
}

Routine Harvestia2PickAndGrow::pick(Ref<SceneObject> buttonObj)
{
    const Ref<Transform> parent = buttonObj->transform()->parent();
    const Ref<SceneObject> slot = parent ? parent->sceneObject() : nullptr;
    if (!slot)
        co_return;
    // The sound keys are the slots' object names, except that Rabbit plays Bunny. Renaming a slot
    // in the scene therefore changes its sound.
    const std::string soundKey = slot->name() == "Rabbit" ? "Bunny" : slot->name();

    Shared<PickemPick> picked;
    if (currentStep == PickStepEnum::Animals) {
        picked = _pickemOutcome->getNextEntry();
        // Read after the entry is taken, so the label shows the picks still left.
        if (pickCountText)
            pickCountText->setText(std::to_string(_pickemOutcome->entryCount()));
        float soundDelay = 0;
        if (firstPick) {
            Audio::play(GROW_TO_ADULT);
            firstPick = false;
            // On the first animal the voice line plays alone; the animal's own sound is delayed by
            // the length of that clip.
            soundDelay = Audio::getAudioClipLength(GROW_TO_ADULT);
        }
        Audio::play(soundKey, 1, 0, soundDelay);
    } else {
        // The number comes from the outcome and not from the crate, so whichever crate is pressed
        // shows it.
        picked = countPick(std::to_string(numTotalAnimalPicks));
        hasPickedCrate = true;
        if (numTotalAnimalPicks == 9)
            Audio::play("MINine");
        else if (numTotalAnimalPicks == 7)
            Audio::play("MISeven");
        else if (numTotalAnimalPicks == 5)
            Audio::play("MIFive");
    }

    co_yield StartCoroutine(revealSlot(slot, picked, true));
    // The crate step ends after a single pick, while the animal step goes on until the outcome's
    // entries are used up.
    if (_pickemOutcome->entryCount() == 0 || (currentStep == PickStepEnum::Milk && hasPickedCrate))
        co_yield StartCoroutine(revealRemainingSlots());
}

void Harvestia2PickAndGrow::addPrizeSign(const Ref<SceneObject>& slot, bool isGrey)
{
    if (!prizeAnimalSignTemplate)
        return;
    const Ref<SceneObject> sign = instantiate(prizeAnimalSignTemplate, slot->transform());
    sign->transform()->setLocalPosition({});
    sign->transform()->setLocalScale(Vec3::one());
    sign->setActive(true);
    if (!isGrey)
        return;
    if (const Ref<Renderer> mesh = sign->componentInChildren<Renderer>())
        mesh->material()->setShader(Shader::find(GREY_SHADER));
}

// Takes one of three paths: a crate shows its count, an animal left over turns grey and adult at
// once, and a picked animal grows, celebrates if it is a prize and pays. Each path opens input
// again at its end. A null pick or slot returns early and changes nothing, not even the button.
Routine Harvestia2PickAndGrow::revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    if (!pick || !slot)
        co_return;
    setInputEnabled(false);
    // Hiding the button also marks the slot as done, which revealRemainingSlots relies on.
    if (const Ref<SceneObject> button = childOf(slot, "Button"))
        button->setActive(false);
    const bool isCrate = currentStep == PickStepEnum::Milk;
    const Ref<SceneObject> crate = childOf(slot, "Crate");
    const Ref<SceneObject> bottle = childOf(slot, "Bottle");
    const Ref<Harvestia2AnimatedAnimal> animal = slot->component<Harvestia2AnimatedAnimal>();

    if (isCrate) {
        if (crate)
            crate->setActive(false);
        if (bottle) {
            bottle->setActive(true);
            if (!isPick) {
                if (const Ref<Sprite> sprite = bottle->component<Sprite>())
                    sprite->setColor(GREY);
            }
        }
        showAmount(slot, pick->pick, !isPick);
        if (isPick)
            co_yield RuxoWaitForSeconds(CRATE_REVEAL_WAIT);
        setInputEnabled(true);
        co_return;
    }

    if (!isPick) {
        if (animal) {
            // The age changes first because greyAnimalOut works on the current age's mesh, which
            // must be the adult's by then.
            animal->changeAnimalAge(Harvestia2AnimatedAnimal::AnimalAgeEnum::Adult, true);
            if (pick->isPrize)
                addPrizeSign(slot, true);
            animal->greyAnimalOut();
        }
        showAmount(slot, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)), true);
        setInputEnabled(true);
        co_return;
    }

    // Removed before the growth starts, so update can't choose this animal for a fidget.
    remainingAnimals.remove(slot);
    // This wait covers the jump and the swap but not the scale tween, so the amount appears while
    // the adult is still springing up.
    if (animal)
        co_yield animal->StartCoroutine(animal->playGrowAnimalTo(Harvestia2AnimatedAnimal::AnimalAgeEnum::Adult));
    showAmount(slot, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)), false);
    if (pick->isPrize) {
        addPrizeSign(slot, false);
        if (animal)
            animal->StartCoroutine(animal->playJumpAnimation());
        if (fireworkEffect)
            fireworkEffect->setActive(true);
        // The ten sounds are queued at once with delays of 0, 0.25 and so on up to 2.25 seconds.
        // The wait below lasts 1.75, so the last ones sound during the score count.
        for (int i = 0; i < NUMBER_OF_FIREWORKS; ++i)
            Audio::play(FIREWORK_SOUND, 1, 0, static_cast<float>(i) * TIME_BETWEEN_FIREWORKS);
        Audio::play(GROW_TO_PRIZE, 1, 0, PRIZE_VOICE_DELAY);
        co_yield RuxoWaitForSeconds(PRIZE_CELEBRATION);
        if (fireworkEffect)
            fireworkEffect->setActive(false);
    }
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The payout is raised only after the count, which needs the old total as its start. With 300
    // paid and a pick of 200, the label counts from paidFor(300) to paidFor(500), and then the
    // payout becomes 500. The sum is kept in unconverted credits; paidFor is applied for display.
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pick->credits));
    presenter->currentPayout += pick->credits;
    setInputEnabled(true);
}

Routine Harvestia2PickAndGrow::animateScore(int64_t startScore, int64_t endScore)
{
    co_yield StartCoroutine(winCounts->count(
        winAmountText, BonusGamePresenter::paidFor(startScore), BonusGamePresenter::paidFor(endScore)));
    co_yield RuxoWaitForSeconds(AFTER_SCORE);
}

Routine Harvestia2PickAndGrow::revealRemainingSlots()
{
    isRevealingRemainingSlots = true;
    setInputEnabled(false);
    const bool isAnimals = currentStep == PickStepEnum::Animals;
    const List<Ref<SceneObject>> slots = isAnimals ? animals : milkCrates;
    if (isAnimals) {
        if (instructionText)
            instructionText->setActive(false);
        // Fidgets are switched off on the animals themselves too, since update only stops starting
        // new ones.
        for (const Ref<SceneObject>& animal : animals) {
            if (const auto grower = animal ? animal->component<Harvestia2AnimatedAnimal>() : nullptr)
                grower->disablePickMeAnim = true;
        }
    } else {
        for (const Ref<SceneObject>& crate : milkCrates) {
            const Ref<SceneObject> box = childOf(crate, "Crate");
            if (const auto shaker = box ? box->component<PickemButtonShaker>() : nullptr)
                shaker->setDisableShaking(true);
        }
    }

    // Index of the next count to show. With 7 picks, the first crate left shows 5 and moves the
    // index to 1; the second finds 7 there, skips it and shows 9.
    int nextAmount = 0;
    for (int i = 0; i < slots.count(); ++i) {
        const Ref<SceneObject> button = childOf(slots[i], "Button");
        // A button that is no longer active belongs to a slot already picked, which must keep its
        // result.
        if (!button || !button->isActiveSelf())
            continue;
        Shared<PickemPick> reveal;
        if (isAnimals) {
            reveal = _pickemOutcome->getNextReveal();
        } else {
            // The other two crates show the other two counts, lowest first.
            if (MILK_REVEAL_AMOUNTS[nextAmount] == std::to_string(numTotalAnimalPicks))
                ++nextAmount;
            if (nextAmount < 3)
                reveal = countPick(MILK_REVEAL_AMOUNTS[nextAmount++]);
        }
        co_yield StartCoroutine(revealSlot(slots[i], reveal, false));
        // revealSlot has just opened input again, so it is closed for the pause before the next
        // slot.
        setInputEnabled(false);
        // Once the player skips, the remaining reveals run without their sound.
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap("reveal_not_chosen"));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }

    if (isAnimals) {
        // On this path input stays closed and isRevealingRemainingSlots stays true, so no pick or
        // fidget starts after the game has ended.
        co_yield RuxoWaitForSeconds(AFTER_ANIMAL_REVEALS);
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    co_yield RuxoWaitForSeconds(AFTER_CRATE_REVEALS);
    // The step must change before setupPickemStep, which chooses what to show by it. Clearing the
    // flag last lets update begin its fidget timer.
    currentStep = PickStepEnum::Animals;
    setupPickemStep();
    setInputEnabled(true);
    isRevealingRemainingSlots = false;
}

} // namespace casino
