/*
 * Makes a coin, spins it and flies it to a place. A turn is three tweens, each starting the next
 * on completion, and startSpin closes the ring and counts the turns.
 */
#include "ui/effects/coins/CoinScript.h"

#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(CoinScript, RuxoCoroutineBehaviour);

void CoinScript::describe(Description<CoinScript>& type)
{
    type.field("coin", &CoinScript::coin).field("sparkles", &CoinScript::sparkles);
}

Ref<CoinScript> CoinScript::create(const Ref<Transform>& parent, Vec3 worldPosition, Vec3 localOffset)
{
    const Ref<Transform> made = instantiate(Templates::load("Templates/Misc/Spinning Coin"), parent)->transform();
    made->setLocalScale(Vec3::one());
    made->setPosition(worldPosition);
    // The offset is in the parent's space and must come after setPosition, which would overwrite
    // it.
    made->setLocalPosition(made->localPosition() + localOffset);
    return made->component<CoinScript>();
}

void CoinScript::spin(int spinCount, float spinTime)
{
    m_spinCount = spinCount;
    m_spinTime = spinTime;
    startSpin();
}

Routine CoinScript::flyTo(Vec2 position, float time)
{
    co_yield StartCoroutine(flyTo(position.x, position.y, time));
}

Routine CoinScript::flyTo(float x, float y, float time)
{
    // The negative count keeps the coin turning even after it has landed.
    spin(-1, 0.5f);
    Tween::moveTo(sceneObject(), Axes::xy(x, y), {.time = time, .ease = Ease::Linear, .local = true});
    sparkles->play();
    co_yield RuxoWaitForSeconds(time);
    sparkles->stop();
}

void CoinScript::startSpin()
{
    // Counted before the turn: 3 becomes 2, then 1, then 0, which makes two turns. A negative
    // count is never lowered.
    if (m_spinCount >= 1)
        --m_spinCount;
    if (m_spinCount != 0)
        turnTo(REST_ROTATION + 120, &CoinScript::spin2);
}

void CoinScript::spin2()
{
    turnTo(REST_ROTATION + 240, &CoinScript::spin3);
}

void CoinScript::spin3()
{
    // The legs end at 445, 565 and 685. As 685 is 325 plus a whole turn, the next turn starts from
    // the rest angle.
    turnTo(REST_ROTATION + 360, &CoinScript::startSpin);
}

void CoinScript::turnTo(float angle, void (CoinScript::*next)())
{
    Tween::rotateTo(coin, Axes::y(angle), {.time = m_spinTime / 3, .ease = Ease::Linear, .onComplete = {this, next}});
}

Routine CoinScript::destroyWhenReady()
{
    coin->setActive(false);
    // Destroying the object sooner would cut off the sparkles that are still alive.
    while (sparkles->isAlive())
        co_yield nextFrame;
    platform::destroy(sceneObject());
}

} // namespace casino
