/*
 * Shows one animal as a child or an adult and animates the change between them. onCreate finds an
 * Animator for each age; changeAnimalAge makes one current and looks up the clip player, mesh and
 * shadow beneath it, which the jump, fidget and grey-out code then use. Growth runs the jump, the
 * swap and the scale-up in that order, with the dust beside them. A missing age clears
 * isLoadedCorrectly, which turns these actions into no-ops, and a jump sets disablePickMeAnim,
 * which keeps further fidgets from starting.
 */
#include "games/qorvex01/Harvestia2AnimatedAnimal.h"

#include "core/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(Harvestia2AnimatedAnimal, RuxoCoroutineBehaviour);

namespace {

constexpr const char* GREY_SHADER = "Unlit/GUI Texture Monochrome";
constexpr float SCALE_UP_TIME = 0.5f;

// These texts double as the names of the descendants that tryGetAgeAnimator searches for, so they
// must match the scene's objects.
const char* ageName(Harvestia2AnimatedAnimal::AnimalAgeEnum age)
{
    return age == Harvestia2AnimatedAnimal::AnimalAgeEnum::Child ? "Child" : "Adult";
}

Ref<SceneObject> objectOf(const Ref<Animator>& animator)
{
    return animator ? animator->sceneObject() : nullptr;
}

} // namespace

void Harvestia2AnimatedAnimal::describe(Description<Harvestia2AnimatedAnimal>& type)
{
    type.field("childAnimator", &Harvestia2AnimatedAnimal::childAnimator)
        .field("adultAnimator", &Harvestia2AnimatedAnimal::adultAnimator)
        .field("dustPoof", &Harvestia2AnimatedAnimal::dustPoof)
        .field("animalAge", &Harvestia2AnimatedAnimal::animalAge)
        .field("disablePickMeAnim", &Harvestia2AnimatedAnimal::disablePickMeAnim);
}

void Harvestia2AnimatedAnimal::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    if (!childAnimator)
        childAnimator = tryGetAgeAnimator(AnimalAgeEnum::Child);
    if (!adultAnimator)
        adultAnimator = tryGetAgeAnimator(AnimalAgeEnum::Adult);
    // One missing age is enough to take the animal out of play, since changeAnimalAge dereferences
    // the current age's object without a test.
    if (!childAnimator || !adultAnimator) {
        isLoadedCorrectly = false;
        return;
    }
    childAnimator->play(NOT_SCALING);
    adultAnimator->play(NOT_SCALING);
    // The starting age appears at full size, with no growth.
    changeAnimalAge(animalAge, true);
}

Ref<Animator> Harvestia2AnimatedAnimal::tryGetAgeAnimator(AnimalAgeEnum age)
{
    const Ref<SceneObject> found = sceneObject()->findDescendant(ageName(age));
    const Ref<Animator> animator = found ? found->component<Animator>() : nullptr;
    if (!animator) {
        logError("Animal named: " + sceneObject()->name() + " is missing a " + ageName(age) + " Animator object!");
        isLoadedCorrectly = false;
    }
    return animator;
}

Ref<Animator> Harvestia2AnimatedAnimal::animatorOf(AnimalAgeEnum age) const
{
    return age == AnimalAgeEnum::Child ? childAnimator : adultAnimator;
}

void Harvestia2AnimatedAnimal::changeAnimalAge(AnimalAgeEnum age, bool skipScaleAnim)
{
    if (!isLoadedCorrectly)
        return;
    animalAge = age;
    curAgeAnimator = animatorOf(age);
    const Ref<SceneObject> current = objectOf(curAgeAnimator);
    const Ref<SceneObject> other =
        objectOf(animatorOf(age == AnimalAgeEnum::Child ? AnimalAgeEnum::Adult : AnimalAgeEnum::Child));

    // Each age has its own parts, so these references must be renewed at every swap. A part that
    // isn't found leaves null, which the later routines skip.
    const Ref<SceneObject> shadowMesh = current->findDescendant("Shadow Mesh");
    shadowMeshAnimator = shadowMesh ? shadowMesh->component<Animator>() : nullptr;
    const Ref<SceneObject> animations = current->findDescendant("Animal Animations");
    animalAnimations = animations ? animations->component<ClipPlayer>() : nullptr;
    const Ref<SceneObject> mesh = animations ? animations->findDescendant("Animal Mesh") : nullptr;
    animalMeshAnimator = mesh ? mesh->component<Animator>() : nullptr;

    // At zero scale the new age is active but can't be seen until playGrowAnimalTo's tween brings
    // it up to one.
    current->transform()->setLocalScale(skipScaleAnim ? Vec3::one() : Vec3());
    current->setActive(true);
    if (other)
        other->setActive(false);
}

void Harvestia2AnimatedAnimal::growAnimalTo(AnimalAgeEnum age)
{
    if (isLoadedCorrectly)
        StartCoroutine(playGrowAnimalTo(age));
}

Routine Harvestia2AnimatedAnimal::playGrowAnimalTo(AnimalAgeEnum age)
{
    if (!isLoadedCorrectly)
        co_return;
    // The jump belongs to the old age, so it has to finish before the swap points animalAnimations
    // at the new one.
    co_yield StartCoroutine(playJumpAnimation());
    if (const Ref<SceneObject> current = objectOf(curAgeAnimator))
        current->setActive(false);
    // Started without waiting, so the puff plays over the swap and the growth.
    StartCoroutine(playDustPoof());
    changeAnimalAge(age, false);
    curAgeAnimator->play(SCALE_UP_ANIM_NAME);
    // A state's tracks scale what the game has set, so the growth from nothing is a tween beside it.
    Tween::scaleTo(curAgeAnimator->sceneObject(), Vec3::one(), {.time = SCALE_UP_TIME, .ease = Ease::OutBack});
}

Routine Harvestia2AnimatedAnimal::playJumpAnimation()
{
    if (!isLoadedCorrectly)
        co_return;
    if (animalAge == AnimalAgeEnum::Child && !disablePickMeAnim) {
        childAnimator->play(NOT_SCALING);
        childAnimator->transform()->setLocalScale(Vec3::one());
    }
    // Set before the clip starts: a fidget routine still waiting on the same clip player then
    // won't put idle over the jump when it wakes.
    disablePickMeAnim = true;
    if (animalAnimations)
        animalAnimations->play(HAPPY_ANIM_NAME);
    if (shadowMeshAnimator)
        shadowMeshAnimator->play(SHADOW_JUMP_ANIM_NAME);
    // Growth waits here, so the happy clip has to end by itself. With no clip player the wait ends
    // at once.
    while (animalAnimations && animalAnimations->isPlaying())
        co_yield nextFrame;
    if (animalAnimations)
        animalAnimations->play(IDLE_ANIM_NAME);
}

Routine Harvestia2AnimatedAnimal::playDustPoof()
{
    if (!dustPoof)
        co_return;
    dustPoof->sceneObject()->setActive(true);
    dustPoof->play();
    while (dustPoof && dustPoof->isPlaying())
        co_yield nextFrame;
    // The reference is tested again because the particles may have gone during the wait.
    if (!dustPoof)
        co_return;
    dustPoof->sceneObject()->setActive(false);
    dustPoof->stop();
    dustPoof->clear();
}

void Harvestia2AnimatedAnimal::playChildPickMeAnimation()
{
    if (isLoadedCorrectly && animalAge == AnimalAgeEnum::Child && !disablePickMeAnim)
        StartCoroutine(playAnimalFidgetAnimation());
}

Routine Harvestia2AnimatedAnimal::playAnimalFidgetAnimation()
{
    if (!isLoadedCorrectly || animalAge != AnimalAgeEnum::Child || disablePickMeAnim || !animalAnimations)
        co_return;
    isPlayingFidgetAnim = true;
    // A looping clip would keep isPlaying true, and the wait below would not end.
    if (const Shared<ClipState> fidget = animalAnimations->state(FIDGET_ANIM_NAME))
        fidget->wrapMode = WrapMode::Once;
    animalAnimations->play(FIDGET_ANIM_NAME);
    while (animalAnimations && animalAnimations->isPlaying())
        co_yield nextFrame;
    isPlayingFidgetAnim = false;
    if (!disablePickMeAnim && animalAnimations)
        animalAnimations->play(IDLE_ANIM_NAME);
}

bool Harvestia2AnimatedAnimal::isPlayingChildPickMeAnimation() const
{
    // Turns false as soon as a jump begins, even if the fidget routine has not yet cleared its own
    // flag.
    return !disablePickMeAnim && isPlayingFidgetAnim;
}

void Harvestia2AnimatedAnimal::greyAnimalOut()
{
    if (!isLoadedCorrectly || !animalMeshAnimator)
        return;
    const Ref<Renderer> renderer = animalMeshAnimator->component<Renderer>();
    if (!renderer)
        return;
    // This acts on the mesh of the current age, so any change of age must come first. The texture
    // is fetched while the old shader is still set, then handed to the new one under the name
    // _MainTex.
    const Shared<Material> material = renderer->material();
    const Shared<Texture> start = material->getTexture("_StartTex");
    material->setShader(Shader::find(GREY_SHADER));
    material->setTexture("_MainTex", start);
}

} // namespace casino
