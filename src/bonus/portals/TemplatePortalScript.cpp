/*
 * Runs a portal whose click-me banners do the revealing themselves, by playing animator states
 * named in the settings; an empty name switches that animation off. beginPortal() places the
 * banners and starts the hints. A pick goes through beginPortalReveals() to
 * doBeginPortalReveals(), which shows the won prize, and revealBanners() then schedules itself
 * until the other banners are shown and the bonus can begin. _revealedIndex, revealedObjects,
 * spinsAdded and bonusAdded carry the progress between these calls. What a banner shows follows
 * from _outcome, so the pick only decides where the prize appears.
 */
#include "bonus/portals/TemplatePortalScript.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(TemplatePortalScript, PortalScript);

namespace {

/// Every banner after the first waits this long, whatever the first waited.
constexpr float LATER_REVEAL_DELAY = 1;

void playMappedAfter(const std::string& soundKey, float delay)
{
    if (delay > 0)
        Audio::playWithDelay(Audio::soundMap(soundKey), delay);
    else
        Audio::play(Audio::soundMap(soundKey));
}

} // namespace

void TemplatePortalScript::describe(Description<TemplatePortalScript>& type)
{
    type.field("backgroundAnchor", &TemplatePortalScript::backgroundAnchor)
        .field("backgroundTemplate", &TemplatePortalScript::backgroundTemplate)
        .field("portalRevealAnimationName", &TemplatePortalScript::portalRevealAnimationName)
        .field("freeSpinRevealAnimationName", &TemplatePortalScript::freeSpinRevealAnimationName)
        .field("challengeRevealAnimationName", &TemplatePortalScript::challengeRevealAnimationName)
        .field("creditRevealAnimationName", &TemplatePortalScript::creditRevealAnimationName)
        .field("freeSpinNotPickedAnimationName", &TemplatePortalScript::freeSpinNotPickedAnimationName)
        .field("challengeNotPickedAnimationName", &TemplatePortalScript::challengeNotPickedAnimationName)
        .field("creditNotPickedAnimationName", &TemplatePortalScript::creditNotPickedAnimationName)
        .field("freeSpinRevealFadeAnimationName", &TemplatePortalScript::freeSpinRevealFadeAnimationName)
        .field("challengeRevealFadeAnimationName", &TemplatePortalScript::challengeRevealFadeAnimationName)
        .field("creditRevealFadeAnimationName", &TemplatePortalScript::creditRevealFadeAnimationName)
        .field("freeSpinNotPickedFadeAnimationName", &TemplatePortalScript::freeSpinNotPickedFadeAnimationName)
        .field("challengeNotPickedFadeAnimationName", &TemplatePortalScript::challengeNotPickedFadeAnimationName)
        .field("creditNotPickedFadeAnimationName", &TemplatePortalScript::creditNotPickedFadeAnimationName)
        .field("pickMeAnimationName", &TemplatePortalScript::pickMeAnimationName)
        .field("idleAnimationName", &TemplatePortalScript::idleAnimationName)
        .field("bannerPositionOffset", &TemplatePortalScript::bannerPositionOffset)
        .field("bannerScale", &TemplatePortalScript::bannerScale)
        .field("DELAY_BETWEEN_BANNER_REVEALS", &TemplatePortalScript::DELAY_BETWEEN_BANNER_REVEALS)
        .field("MIN_PICKME_WAIT_TIME", &TemplatePortalScript::MIN_PICKME_WAIT_TIME)
        .field("MAX_PICKME_WAIT_TIME", &TemplatePortalScript::MAX_PICKME_WAIT_TIME)
        .field("REVEAL_BONUS_VO_DELAY", &TemplatePortalScript::REVEAL_BONUS_VO_DELAY)
        .field("REVEAL_BONUS_SOUND_DELAY", &TemplatePortalScript::REVEAL_BONUS_SOUND_DELAY)
        .field("creditLabelPaths", &TemplatePortalScript::creditLabelPaths)
        .field("TRANSITION_ANIM_SOUND_DELAY", &TemplatePortalScript::TRANSITION_ANIM_SOUND_DELAY)
        .field("needsToPlayTransitionAnimationSounds", &TemplatePortalScript::needsToPlayTransitionAnimationSounds);
}

void TemplatePortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots,
    const List<Shared<BannerInfo>>& banners, const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome,
    int64_t multiplier)
{
    // Must come before the loop, which moves, scales and animates the banners that are in
    // bannerObjects by then.
    PortalScript::beginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier);
    for (const Ref<SceneObject>& banner : bannerObjects) {
        const Ref<Transform> place = banner->transform();
        place->setLocalPosition(place->localPosition() + bannerPositionOffset);
        place->setLocalScale(bannerScale);
        playOn(banner, portalRevealAnimationName);
    }
    if (!pickMeAnimationName.empty())
        StartCoroutine("playPickMeAnimation");
    // The background comes last, since the returns from here on would skip anything placed after
    // them. No template is a normal setup, while a template without an anchor is logged and the
    // portal goes on without it.
    if (!backgroundTemplate)
        return;
    if (!backgroundAnchor) {
        logError("You have to set the background anchor in order to use the background template.  It instantiates "
                 "the background at the anchor.");
        return;
    }
    backgroundObject = instantiate(backgroundTemplate, backgroundAnchor->transform());
    backgroundObject->transform()->setLocalPosition(backgroundTemplate->transform()->localPosition());
    backgroundObject->transform()->setLocalScale(backgroundTemplate->transform()->localScale());
}

void TemplatePortalScript::beginPortalReveals(Ref<SceneObject> objClicked)
{
    // Clicks go off before the routine starts, because it yields a frame and may wait on modules,
    // and another tap in that time would start a second reveal. The routine never calls its
    // delegate, so an empty one will do.
    disableAllBannerClicks();
    StartCoroutine(doBeginPortalReveals(objClicked, {}));
}

// Runs until a pick stops it by name or bannerObjects is empty. The wait inside the loop is how
// long a hint holds, and the next hint follows about a frame after it ends.
Routine TemplatePortalScript::playPickMeAnimation()
{
    co_yield RuxoWaitForSeconds(Random::range(MIN_PICKME_WAIT_TIME, MAX_PICKME_WAIT_TIME));
    // A run stopped in the middle of a hint leaves the flag set, and without this reset the next
    // run would hang in the inner loop.
    playingPickMeAnimation = false;
    int lastIndex = -1;
    while (!bannerObjects.empty()) {
        while (playingPickMeAnimation)
            co_yield nextFrame;
        // A hint never stays on one banner, so the player sees that any of them can be picked.
        int index = Random::range(0, bannerObjects.count());
        // With three banners, a 2 drawn right after a 2 becomes (2 + 1) % 3 = 0. The first draw is
        // compared with -1 and stands, and a lone banner keeps its hints, as (0 + 1) % 1 = 0.
        if (index == lastIndex)
            index = (index + 1) % bannerObjects.count();
        Audio::play(Audio::soundMap("bonus_portal_pickme"));
        playOn(bannerObjects[index], pickMeAnimationName);
        playingPickMeAnimation = true;
        co_yield RuxoWaitForSeconds(Random::range(MIN_PICKME_WAIT_TIME, MAX_PICKME_WAIT_TIME));
        playingPickMeAnimation = false;
        if (!idleAnimationName.empty())
            playOn(bannerObjects[index], idleAnimationName);
        lastIndex = index;
        co_yield nextFrame;
    }
}

Routine TemplatePortalScript::doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate)
{
    if (!pickMeAnimationName.empty())
        StopCoroutine("playPickMeAnimation");
    // revealBanners() compares this list's length with the number of banners, so entries left from
    // before would upset its count.
    revealedObjects.clear();
    for (int i = 0; i < bannerObjects.count(); ++i) {
        const Ref<SceneObject> texts = bannerTextObjects.hasIndex(i) ? bannerTextObjects[i] : nullptr;
        // A tap lands either on a direct child of the banner or on the "Text" of the overlay texts
        // in the same slot; both lead to the same index.
        if (objClicked
            && ((bannerObjects[i] && objClicked->parent() == bannerObjects[i])
                || (texts && objClicked == texts->find("Text"))))
            _revealedIndex = i;
    }
    co_yield nextFrame;

    bool isPlayedByModule = false;
    if (const Ref<ReelGame> game = ReelGame::activeGame()) {
        // Modules are waited for one after another, so the reveal animation starts only once the
        // last has finished. A single module is enough to silence all the default reveal sounds
        // below.
        for (const Ref<SlotModule>& module : game->modulesThat(&SlotModule::needsToLetModulePlayPortalRevealSounds)) {
            isPlayedByModule = true;
            co_yield StartCoroutine(module->executeOnPlayPortalRevealSounds(_outcome));
        }
    }

    // An index with no banner behind it gives null, which playOn() and showCredits() tolerate, and
    // the reveal of the other banners still follows.
    const Ref<SceneObject> picked = bannerObjects.hasIndex(_revealedIndex) ? bannerObjects[_revealedIndex] : nullptr;
    if (_outcome->isGifting) {
        if (!isPlayedByModule)
            playFreespinRevealAudio();
        playOn(picked, freeSpinRevealAnimationName);
        spinsAdded = true;
    } else if (_outcome->isChallenge) {
        if (!isPlayedByModule)
            playChallengeRevealAudio();
        playOn(picked, challengeRevealAnimationName);
        bonusAdded = true;
    } else {
        playOn(picked, creditRevealAnimationName);
        showCredits(picked);
    }
    if (!isPlayedByModule) {
        playMappedAfter(REVEAL_BONUS_SOUND_KEY, REVEAL_BONUS_SOUND_DELAY);
        playMappedAfter(REVEAL_BONUS_VO_KEY, REVEAL_BONUS_VO_DELAY);
    }
    if (picked)
        revealedObjects.push_back(picked);
    callAfter(DELAY_BETWEEN_BANNER_REVEALS, "revealBanners");
}

// Reveals one banner per call and schedules the next call. With three banners the pick has made
// the count 1, the first call makes it 2 and the second 3, which equals the banner count and
// schedules beginBonus() instead.
void TemplatePortalScript::revealBanners()
{
    for (int i = 0; i < bannerObjects.count(); ++i) {
        const Ref<SceneObject>& banner = bannerObjects[i];
        if (!banner || i == _revealedIndex || revealedObjects.contains(banner))
            continue;
        // std::exchange() returns the old flag, so only the first missed banner gets the branch's
        // first prize. If a challenge is won on the middle of three banners, the left one shows
        // free spins and the right one credits. On a credit outcome the challenge comes first and
        // free spins follow.
        if (_outcome->isChallenge) {
            if (!std::exchange(spinsAdded, true)) {
                playOn(banner, freeSpinNotPickedAnimationName);
            } else {
                playOn(banner, creditNotPickedAnimationName);
                showCredits(banner);
            }
        } else if (_outcome->isGifting) {
            if (!std::exchange(bonusAdded, true)) {
                playOn(banner, challengeNotPickedAnimationName);
            } else {
                playOn(banner, creditNotPickedAnimationName);
                showCredits(banner);
            }
        } else if (!std::exchange(bonusAdded, true)) {
            playOn(banner, challengeNotPickedAnimationName);
        } else {
            spinsAdded = true;
            playOn(banner, freeSpinNotPickedAnimationName);
        }
        revealedObjects.push_back(banner);
        break;
    }
    if (revealedObjects.count() == bannerObjects.count())
        callAfter(BEGIN_BONUS_DELAY_TIME, "beginBonus");
    else
        callAfter(LATER_REVEAL_DELAY, "revealBanners");
    Audio::play(Audio::soundMap("bonus_portal_reveal_others"));
}

Routine TemplatePortalScript::fadePortalBanners()
{
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (!banner)
            continue;
        // The state that the animator is in now tells how the banner was revealed, so no record
        // per banner is needed. An animator that has moved on to some other state gets no fade.
        if (const Ref<Animator> animator = getAnimatorForBanner(banner)) {
            if (const std::string fade = fadeStateFor(animator->currentState(0).name()); !fade.empty())
                animator->play(fade);
        }
    }
    co_yield StartCoroutine(PortalScript::fadePortalBanners());
}

void TemplatePortalScript::destroyPortalBanners()
{
    if (backgroundObject)
        destroy(backgroundObject);
    PortalScript::destroyPortalBanners();

    bool isPlayedByModule = false;
    if (const Ref<ReelGame> game = ReelGame::activeGame()) {
        for (const Ref<SlotModule>& module :
            game->modulesThat(&SlotModule::needsToLetModulePlayPortalTransitionSounds)) {
            isPlayedByModule = true;
            // Not waited for, unlike the modules' reveal sounds, so several modules may play at
            // once while the teardown goes on.
            StartCoroutine(module->executeOnPlayPortalTransitionSounds(_outcome));
        }
    }
    if (!isPlayedByModule && needsToPlayTransitionAnimationSounds)
        playTransitionAnimationSounds();
}

void TemplatePortalScript::playTransitionAnimationSounds()
{
    // A credit outcome has no transition sound, and the challenge wins if both flags are set. A
    // key that the game does not map is skipped.
    const char* soundKey = _outcome->isChallenge ? PICKEM_TRANSITION_SOUND_KEY
        : _outcome->isGifting                    ? FREESPINS_TRANSITION_SOUND_KEY
                                                 : nullptr;
    if (soundKey && Audio::canSoundBeMapped(soundKey))
        playMappedAfter(soundKey, TRANSITION_ANIM_SOUND_DELAY);
}

// Logs and returns null for a missing banner as well as for a missing animator, so callers must
// test the result.
Ref<Animator> TemplatePortalScript::getAnimatorForBanner(const Ref<SceneObject>& banner) const
{
    const Ref<Animator> animator = banner ? banner->componentInChildren<Animator>() : nullptr;
    if (!animator)
        logError("TemplatePortalScript:getAnimatorForBanner() - Couldn't find Animator!");
    return animator;
}

void TemplatePortalScript::assignCreditLabel(const Ref<Transform>& target, const std::string& creditText)
{
    if (const Ref<Label> label = target->sceneObject()->component<Label>())
        label->setText(creditText);
    else if (const Ref<RichText> text = target->sceneObject()->component<RichText>())
        text->setText(creditText);
}

void TemplatePortalScript::playOn(const Ref<SceneObject>& banner, const std::string& state) const
{
    // Tested before the lookup, so an unnamed animation neither needs an animator nor logs the
    // lack of one.
    if (state.empty())
        return;
    if (const Ref<Animator> animator = getAnimatorForBanner(banner))
        animator->play(state);
}

void TemplatePortalScript::showCredits(const Ref<SceneObject>& banner)
{
    if (!banner)
        return;
    const std::string creditText = getCreditsBannerText(true);
    for (const std::string& path : creditLabelPaths) {
        if (const Ref<SceneObject> label = banner->find(path))
            assignCreditLabel(label->transform(), creditText);
    }
}

// Two rows may share a state name, and the outcome then decides: if the challenge's reveal and
// not-picked states are named alike, a won challenge takes the first row's fade and other outcomes
// the second's. The first match ends the search, even when its fade name is empty, which means no
// fade.
std::string TemplatePortalScript::fadeStateFor(const std::string& state) const
{
    const struct {
        const std::string& from;
        const std::string& to;
        bool applies;
    } fades[] = {
        {challengeRevealAnimationName, challengeRevealFadeAnimationName, _outcome->isChallenge},
        {challengeNotPickedAnimationName, challengeNotPickedFadeAnimationName, !_outcome->isChallenge},
        {freeSpinRevealAnimationName, freeSpinRevealFadeAnimationName, _outcome->isGifting},
        {freeSpinNotPickedAnimationName, freeSpinNotPickedFadeAnimationName, !_outcome->isGifting},
        {creditRevealAnimationName, creditRevealFadeAnimationName, _outcome->isCredit},
        {creditNotPickedAnimationName, creditNotPickedFadeAnimationName, !_outcome->isCredit},
    };
    for (const auto& fade : fades) {
        if (fade.applies && !fade.from.empty() && fade.from == state)
            return fade.to;
    }
    return {};
}

} // namespace casino
