/*
 * Opens a bonus portal with an oil strike over the reels. The opening routine hides the bonus
 * symbol, starts the spout and lays out the banners with clicks off, and offers them only when the
 * spout has died down. A click stops the hints and passes doAnimateBannerAndRemove to the base
 * reveal as its banner animation. beginBonus then undoes the changes to the scene, which matters
 * because the same portal object serves later bonuses.
 */
#include "games/bev01/Bev01PortalScript.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Bev01PortalScript, PortalScript);

namespace {

constexpr float MUSIC_FADEOUT = 2;

} // namespace

void Bev01PortalScript::describe(Description<Bev01PortalScript>& type)
{
    using P = Bev01PortalScript;
    type.field("oilSpoutEffectTemplate", &P::oilSpoutEffectTemplate)
        .field("extraCamera", &P::extraCamera)
        .method("updateParticleSystemSize", &P::updateParticleSystemSize)
        .method("updateParticleSystemLifetime", &P::updateParticleSystemLifetime)
        .method("updateBNSymbolUV", &P::updateBNSymbolUV);
}

void Bev01PortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
    const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier)
{
    // The portal stays with the base game from one bonus to the next, and each of its visits has a first pick.
    firstPick = true;
    // The lists, the overlay and the outcome go into the routine as its own copies, since it
    // outlives this call and its reference parameters.
    StartCoroutine(strikeOilThenBeginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier));
}

// Each step waits for the one before it: the spout rises, the banners come down, the spout stops,
// and only then do the texts and clicks arrive.
Routine Bev01PortalScript::strikeOilThenBeginPortal(List<Ref<SceneObject>> bannerRoots,
    List<Shared<BannerInfo>> banners, Ref<SceneObject> bannerOverlay, Shared<SlotOutcome> outcome, int64_t multiplier)
{
    Audio::switchMusicKeyImmediate(PORTAL_MUSIC, MUSIC_FADEOUT);
    Audio::play(INTRO_VO);
    hideBonusSymbol();
    co_yield StartCoroutine(strikeOil());

    // The banners hang a row above their roots by the derrick's reel. They take a pick only once they are offered
    // with their texts: one taken earlier would have those texts and hints come over the reveals.
    layOutBanners(bannerRoots, banners, bannerOverlay, outcome, multiplier, BONUS_SYMBOL_REEL);
    disableAllBannerClicks();
    collectBannerAnimators();
    // With no animated banners there is no goop to wait for, and the spoken call to pick is left
    // out too.
    if (!bannerAnimators.empty()) {
        co_yield RuxoWaitForSeconds(TIME_GOOP_DOWN_ANIMATION);
        Audio::play(PICK_VO);
    }
    co_yield StartCoroutine(stopTheSpout());
    attachBannerTexts();
    setBannerClicksEnabled(true);
    // Started by name because beginPortalReveals stops it by that same name; the two strings must
    // match.
    StartCoroutine("playPickMeAnimation");
}

// Finds the first bonus symbol on its reel and switches its animator off until beginBonus. With no
// such symbol, or one without an animator, bonusSymbol stays null and the later steps pass it
// over.
void Bev01PortalScript::hideBonusSymbol()
{
    // Cleared first, so that a symbol from an earlier bonus isn't kept when the search finds
    // nothing.
    bonusSymbol = nullptr;
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getVisibleSymbolsAt(BONUS_SYMBOL_REEL)) {
        if (symbol->name == BONUS_SYMBOL_NAME) {
            bonusSymbol = symbol;
            break;
        }
    }
    if (!bonusSymbol || !bonusSymbol->animator()) {
        bonusSymbol = nullptr;
        logError("Wasn't able to get the bonus symbol for the bev01 portal reveal effect.");
        return;
    }
    bonusSymbol->animator()->deactivate();
}

Routine Bev01PortalScript::strikeOil()
{
    if (!oilSpoutEffectTemplate)
        co_return;
    oilSpoutEffect = instantiate(oilSpoutEffectTemplate, transform());
    // The copy hangs under the portal and takes the template's local position, so it keeps the
    // same offset from its new parent.
    oilSpoutEffect->transform()->setLocalPosition(oilSpoutEffectTemplate->transform()->localPosition());
    oilSproutParticles = oilSpoutEffect->componentsInChildren<Particles>();
    co_yield RuxoWaitForSeconds(TIME_BEFORE_PLAYING_BANNER_ANIMATION);
}

// Shrinks the spout to half its size while the particles' lifetime falls to nothing, so that it
// dies down and doesn't vanish at once.
Routine Bev01PortalScript::stopTheSpout()
{
    if (oilSproutParticles.empty())
        co_return;
    // The first system's size is the starting value for every system: if it is 4, all of them are
    // tweened together from 4 to 2.
    particleSystemStartSize = oilSproutParticles.front() ? oilSproutParticles.front()->startSize : 0;
    const TweenOptions linear{.time = TIME_STOP_SPROUT, .ease = Ease::Linear};
    Tween::value(sceneObject(), particleSystemStartSize, particleSystemStartSize / 2,
        {this, &Bev01PortalScript::updateParticleSystemSize}, linear);
    Tween::value(sceneObject(), 1.0f, 0.0f, {this, &Bev01PortalScript::updateParticleSystemLifetime}, linear);
    co_yield RuxoWaitForSeconds(TIME_STOP_SPROUT);
    co_yield nextFrame;
}

// Called by the tween for each new value. Systems destroyed in the meantime are passed over.
void Bev01PortalScript::updateParticleSystemSize(float size)
{
    for (const Ref<Particles>& particles : oilSproutParticles) {
        if (particles)
            particles->startSize = size;
    }
}

void Bev01PortalScript::updateParticleSystemLifetime(float value)
{
    for (const Ref<Particles>& particles : oilSproutParticles) {
        if (particles)
            particles->startLifetime = value;
    }
}

void Bev01PortalScript::updateBNSymbolUV(float v)
{
    // The symbol, its animator and the material can each be absent, for instance when
    // hideBonusSymbol found nothing.
    if (!bonusSymbol || !bonusSymbol->animator() || !bonusSymbol->animator()->material)
        return;
    Material& art = *bonusSymbol->animator()->material;
    // Only the vertical offset changes; the horizontal one is read back and kept.
    art.mainTextureOffset = {art.mainTextureOffset.x, v};
}

Routine Bev01PortalScript::playPickMeAnimation()
{
    return playPickMeOnRandomBanners();
}

// The index must lie within bannerAnimators. A null entry there is simply not animated.
Routine Bev01PortalScript::playBannerPickMe(int index)
{
    if (const Ref<Animator>& animator = bannerAnimators[index])
        animator->play(PICKME_STATE);
    co_return;
}

// Ends the choosing before it shows anything: clicks go off and the hints stop, so neither can
// interfere with the banners being revealed.
void Bev01PortalScript::beginPortalReveals(Ref<SceneObject> objClicked)
{
    Audio::switchMusicKey("");
    Audio::play(Audio::soundMap("bonus_portal_reveal_bonus"));
    disableAllBannerClicks();
    StopCoroutine("playPickMeAnimation");
    parkExtraCamera(extraCamera);
    // The texts of every banner are moved, not just those of the one clicked, so they all share
    // the extra camera's layer during the reveals.
    for (int i = 0; i < bannerTextObjects.count(); ++i)
        moveTextsToExtraCameraLayer(i);
    StartCoroutine(doBeginPortalReveals(objClicked, {this, &Bev01PortalScript::doAnimateBannerAndRemove}));
}

// Gives callers that can't wait on a routine the same reveal and removal, with the same use of
// firstPick.
void Bev01PortalScript::AnimateBannerFlyout(const Ref<SceneObject>& banner)
{
    StartCoroutine(doAnimateBannerAndRemove(banner));
}

// Plays a banner's reveal and then destroys it. The first call of a visit reads firstPick as true
// and clears it in the same step, so later calls stay silent.
Routine Bev01PortalScript::doAnimateBannerAndRemove(Ref<SceneObject> banner)
{
    // Only the banner picked speaks of what it holds.
    if (std::exchange(firstPick, false)) {
        // A challenge is tested first and wins if both flags are set. An outcome with neither uses
        // up the first pick without a voice.
        if (_outcome->isChallenge)
            Audio::play(REVEAL_PICKEM);
        else if (_outcome->isGifting)
            Audio::play(REVEAL_FS);
    }
    const Ref<Animator> animator = banner->componentInChildren<Animator>();
    if (!animator) {
        logWarning("There was no Animator on the banner to animate.");
        // With nothing to play, the banner goes at once and doesn't hold up the reveal.
        destroy(banner);
        co_return;
    }
    animator->play(REVEAL_STATE);
    // Taken off the list before the banner is destroyed, so the list doesn't keep an animator that
    // is about to go.
    bannerAnimators.remove(animator);
    co_yield RuxoWaitForSeconds(TIME_FOR_REVEAL);
    destroy(banner);
}

// After the base class has begun the bonus, brings the hidden symbol back and destroys the spout.
void Bev01PortalScript::beginBonus()
{
    PortalScript::beginBonus();
    if (bonusSymbol && bonusSymbol->animator())
        bonusSymbol->animator()->activate(true);
    if (oilSpoutEffect)
        destroy(oilSpoutEffect);
    if (extraCamera) {
        // The camera returns to the portal and is switched off, ready to be parked again at the
        // next reveal.
        extraCamera->transform()->setParent(transform());
        extraCamera->sceneObject()->setActive(false);
    }
}

} // namespace casino
