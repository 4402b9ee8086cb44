/*
 * Runs a bonus portal made of banners: it sets out click-me banners, hints at them until one is
 * picked, swaps that one for the won prize and the rest for missed prizes, and then starts the
 * bonus. A pick enters at beginPortalReveals(), whose coroutine shows the won prize and calls
 * revealBanners(), which schedules itself again until beginBonus() is due. bannerObjects,
 * bannerTextObjects and orginalBannerPositions are read with the same index, so a revealed
 * banner's slot is set to null rather than removed. layOutBanners() has to run first, since the
 * later steps read the map, outcome and banners that it stores.
 */
#include "bonus/portals/PortalScript.h"

#include "bonus/BonusGameManager.h"
#include "bonus/portals/BannerScript.h"
#include "bonus/portals/PortalSounds.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/DataNode.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PortalScript, RuxoCoroutineBehaviour);

namespace {

// In seconds. The pause before each hint is drawn at random between zero and this.
constexpr float LONGEST_HINT_PAUSE = 7.5f;
// In seconds, from the reveal of one missed banner to the next.
constexpr float REVEAL_INTERVAL = 0.75f;
// In seconds. The shrinking tween and the delayed destroy in AnimateBannerFlyout() share it, so
// the banner lasts as long as its tween.
constexpr float FLYOUT_TIME = 0.5f;
constexpr float FLYOUT_Z = -0.1f;

// A key that the game does not map stays silent, so callers need no check of their own.
void playIfMapped(const std::string& soundKey)
{
    if (Audio::canSoundBeMapped(soundKey))
        Audio::play(Audio::soundMap(soundKey));
}

// Returns a wrapper even when the text object or the named child is missing. Such a wrapper has no
// label reference, which is how callers tell, and they can handle all three labels of a banner
// alike.
Shared<LabelWrapper> labelIn(const Ref<SceneObject>& textObject, std::string_view name)
{
    const Ref<SceneObject> child = textObject ? textObject->find(name) : nullptr;
    if (!child)
        return makeShared<LabelWrapper>();
    return makeShared<LabelWrapper>(child->component<RichText>(), child->component<Label>());
}

// A location other than HEADER or CENTER counts as the footer.
Shared<LabelWrapper> labelFor(const BannerTextInfo& entry, const PortalScript::BannerLabels& labels)
{
    using Location = BannerTextInfo::TextLocationEnum;
    if (entry.textLocation == Location::HEADER)
        return labels.header;
    return entry.textLocation == Location::CENTER ? labels.center : labels.footer;
}

// A missing label gives zero as a placeholder, so that each banner still saves three places and
// the columns keep their meaning.
Vec3 placeOf(PortalScript::Text label)
{
    return label->hasLabelReference() ? label->transform()->localPosition() : Vec3::zero();
}

// Returns the tween without waiting for it: doAnimateBannerAndFlyout() waits for its end, while
// AnimateBannerFlyout() lets it run on and delays the destroy instead.
Ref<Tween> shrinkAway(const Ref<SceneObject>& banner)
{
    CommonTransform::setZ(banner->transform(), FLYOUT_Z);
    return Tween::scaleTo(banner, Vec3::zero(), {.time = FLYOUT_TIME});
}

// Ends at once when the banner has no script or no click animation, so the caller goes straight on
// to the next step.
Routine playClickAnimation(Ref<SceneObject> banner)
{
    const Ref<BannerScript> script = banner->componentInChildren<BannerScript>();
    const Ref<ClipPlayer> animation = script ? script->onClickAnimation : nullptr;
    if (!animation)
        co_return;
    animation->play();
    // The clip player is tested again on each frame, because the banner may be destroyed while the
    // routine is suspended.
    while (animation && animation->isPlaying())
        co_yield nextFrame;
}

} // namespace

// The three methods listed are the ones this class starts by name, through StartCoroutine() or
// callAfter(). Their strings here and at those calls have to stay the same.
void PortalScript::describe(Description<PortalScript>& type)
{
    type.method("playPickMeAnimation", &PortalScript::playPickMeAnimation)
        .method("revealBanners", &PortalScript::revealBanners)
        .method("beginBonus", &PortalScript::beginBonus)
        .field("BEGIN_BONUS_DELAY_TIME", &PortalScript::BEGIN_BONUS_DELAY_TIME)
        .field("WAIT_TO_DESTROY_PORTAL_BANNERS_DUR", &PortalScript::WAIT_TO_DESTROY_PORTAL_BANNERS_DUR)
        .field("portalVOSoundDelay", &PortalScript::portalVOSoundDelay)
        .field("fadeBannersBeforeDestroy", &PortalScript::fadeBannersBeforeDestroy);
}

void PortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
    const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier)
{
    layOutBanners(bannerRoots, banners, bannerOverlay, outcome, multiplier, 0);
    // Comes after the layout, because it uses the overlay instance and the banner map that the
    // layout has just stored.
    setupBannerTexts();
    // Started by name so that StopCoroutine() can end it by the same name when a banner is picked.
    if (hasPickMeHints())
        StartCoroutine("playPickMeAnimation");
    PortalSounds::playOpening(portalVOSoundDelay);
}

// Resets the state for a new portal and creates the click-me banners, but leaves the texts, hints
// and sounds to the caller. The banner list must hold a CLICKME entry, as it is read with at().
void PortalScript::layOutBanners(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
    const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier, int spacingReel)
{
    _revealedIndex = -1;
    _bannerRoots = bannerRoots;
    _banners = banners;
    // The portal makes its own instance of the overlay, and destroyPortalBanners() destroys it
    // again. Without an overlay the banners have no texts.
    _bannerTextOverlay = bannerOverlay ? instantiate(bannerOverlay) : nullptr;
    _outcome = outcome;
    _multiplier = multiplier;
    spinsAdded = bonusAdded = playingPickMeAnimation = false;

    _bannerMap.clear();
    for (const Shared<BannerInfo>& banner : banners)
        _bannerMap.add(banner->bannerType, banner);
    // Has to be set before the banners are made, since createBanner() adds it to each position. It
    // lifts the banners by the symbol spacing of the given reel.
    bannerAdjustment = {0, SlotBaseGame::instance()->getSymbolVerticalSpacingAt(spacingReel, 0), 0};
    _revealVfx = _bannerMap.at(BannerType::CLICKME)->revealVfx;

    bannerObjects.clear();
    setupClickMeBanners();
}

void PortalScript::beginPortalReveals(Ref<SceneObject> objClicked)
{
    PortalSounds::playPick(_outcome->isChallenge);
    // Clicks go off before the coroutine starts, so that another tap does not begin a second
    // reveal while the first one plays.
    disableAllBannerClicks();
    // The delegate decides how the picked banner leaves; here it plays its click animation,
    // shrinks and is destroyed.
    StartCoroutine(doBeginPortalReveals(objClicked, {this, &PortalScript::doAnimateBannerAndFlyout}));
}

// Makes the pick for the player once banners have been on offer for the idle time. The random
// banner is started through its own BannerScript, with its own scene object as the clicked one.
void PortalScript::update()
{
    const List<Ref<BannerScript>> offered = offeredBanners();
    if (!pickIdle.hasPassedWhile(!offered.empty()))
        return;
    const Ref<BannerScript> banner = offered[Random::range(0, offered.count())];
    banner->beginPortalReveals(banner->sceneObject());
}

// A banner is on offer while its slot is filled, its object is active and the TouchArea beside a
// BannerScript is enabled. The list has one entry for each such BannerScript, so a banner with two
// of them is twice as likely to be drawn as a banner with one.
List<Ref<BannerScript>> PortalScript::offeredBanners() const
{
    List<Ref<BannerScript>> offered;
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (!banner || !banner->isActive())
            continue;
        for (const Ref<BannerScript>& area : banner->componentsInChildren<BannerScript>()) {
            const Ref<TouchArea> touch = area->sceneObject()->component<TouchArea>();
            if (touch && touch->isEnabled())
                offered.push_back(area);
        }
    }
    return offered;
}

void PortalScript::setupClickMeBanners()
{
    for (int i = 0; i < _bannerRoots.count(); ++i) {
        if (const Ref<SceneObject> banner = createBanner(getClickMeBannerType(i), _bannerRoots[i]->transform()))
            bannerObjects.push_back(banner);
        else
            logError("The Clickme banner wasn't defined.");
    }
}

// Index 1 and 2 use CLICKME2 and CLICKME3 if the map has them; otherwise, and for the other
// indices, the type is CLICKME. The result is therefore in the map whenever CLICKME is, which
// pickMeTemplateOf() relies on.
PortalScript::BannerType PortalScript::getClickMeBannerType(int clickMeIndex) const
{
    if (clickMeIndex == 1 && _bannerMap.contains(BannerType::CLICKME2))
        return BannerType::CLICKME2;
    if (clickMeIndex == 2 && _bannerMap.contains(BannerType::CLICKME3))
        return BannerType::CLICKME3;
    return BannerType::CLICKME;
}

// Removes the current hint: with force at once, otherwise only when its particles have died out.
// It returns after the first one removed, as playPickMeAnimation() does not show another hint
// until the flag is false again.
void PortalScript::stopPickMeAnimation(bool force)
{
    for (int i = 0; i < bannerObjects.count(); ++i) {
        const Ref<SceneObject> hintTemplate = pickMeTemplateOf(i);
        if (!bannerObjects[i] || !hintTemplate)
            continue;
        // showPickMeHint() makes the hint a direct child of the banner, and an instance is named
        // after its template with this suffix, so the name is enough to find it.
        const Ref<SceneObject> hint =
            CommonSceneObject::findDirectChild(bannerObjects[i], hintTemplate->name() + "(Clone)");
        const Ref<Particles> particles = hint ? hint->componentInChildren<Particles>() : nullptr;
        if (particles && (force || !particles->isAlive())) {
            destroy(hint);
            playingPickMeAnimation = false;
            return;
        }
    }
}

// Shows one hint at a time. While one plays, the loop checks on each frame whether it has
// finished; then it draws a banner, waits up to 7.5 seconds and shows the next. A banner without a
// hint template leaves the flag false, so the loop simply draws again.
Routine PortalScript::playPickMeAnimation()
{
    while (!bannerObjects.empty()) {
        if (playingPickMeAnimation) {
            stopPickMeAnimation(false);
        } else {
            const int index = Random::range(0, bannerObjects.count());
            co_yield RuxoWaitForSeconds(Random::range(0.0f, LONGEST_HINT_PAUSE));
            showPickMeHint(index);
        }
        co_yield nextFrame;
    }
}

void PortalScript::disableAllBannerClicks()
{
    setBannerClicksEnabled(false);
}

// The text objects are switched along with the banners, because a click on a banner's text also
// counts as a pick in isPartOfBanner().
void PortalScript::setBannerClicksEnabled(bool isEnabled)
{
    for (const List<Ref<SceneObject>>& objects : {bannerObjects, bannerTextObjects}) {
        for (const Ref<SceneObject>& object : objects) {
            if (object)
                CommonSceneObject::setObjectCollidersEnabled(object, isEnabled, true);
        }
    }
}

// Finds the banner that the clicked object belongs to, shows the won prize there and waits for the
// picked banner to leave before the others are revealed.
Routine PortalScript::doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate)
{
    // The hints have to stop before slots are set to null, since showPickMeHint() reads the
    // transform of the banner at its index without a check.
    if (hasPickMeHints()) {
        stopPickMeAnimation(true);
        StopCoroutine("playPickMeAnimation");
    }
    revealedObjects.clear();
    for (int i = 0; i < bannerObjects.count(); ++i) {
        if (!isPartOfBanner(objClicked, i))
            continue;
        _revealedIndex = i;
        // The prize appears before the picked banner leaves, because reveal() finds the place for
        // it through that banner's parent.
        revealWonBonus(i);
        co_yield StartCoroutine(revealDelegate(bannerObjects[i]));
        // The delegates in this class destroy the banner, so the slot is emptied to keep it out of
        // later loops.
        bannerObjects[i] = nullptr;
    }
    revealBanners();
}

// Reveals one missed banner per call. With three banners and a pick at index 1, the first call
// shows index 0, making two revealed, and calls itself again after 0.75 seconds. The second call
// shows index 2, making three, and schedules beginBonus().
void PortalScript::revealBanners()
{
    int index = 0;
    while (index < bannerObjects.count() && (!bannerObjects[index] || index == _revealedIndex))
        ++index;
    const bool isBannerLeft = index < bannerObjects.count();
    if (isBannerLeft)
        revealMissedBonus(index);

    const bool areAllRevealed = revealedObjects.count() == bannerObjects.count();
    // revealedObjects falls short of the banner count when a prize had no banner to create. Once
    // no banner is left to turn over, this is logged and the bonus starts all the same, so the
    // portal does not hang.
    if (!areAllRevealed && !isBannerLeft)
        logError("A portal has more banners than bonuses to show behind them.");
    if (areAllRevealed || !isBannerLeft)
        callAfter(BEGIN_BONUS_DELAY_TIME, "beginBonus");
    else
        callAfter(REVEAL_INTERVAL, "revealBanners");
    PortalSounds::playOtherReveal();
}

// The new banner goes under the parent of the old one, not under the old one itself, so it stays
// when the old one is destroyed.
Ref<SceneObject> PortalScript::createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner)
{
    return createRevealBannerOn(bannerName, parentBanner->transform()->parent());
}

// Banners recorded here count towards the end of the reveals in revealBanners() and are destroyed
// by destroyPortalBanners(). A banner that could not be created is not recorded.
Ref<SceneObject> PortalScript::createRevealBannerOn(BannerType bannerName, const Ref<Transform>& root)
{
    const Ref<SceneObject> banner = createBanner(bannerName, root);
    if (banner)
        revealedObjects.push_back(banner);
    return banner;
}

void PortalScript::AnimateBannerFlyout(const Ref<SceneObject>& banner)
{
    shrinkAway(banner);
    destroy(banner, FLYOUT_TIME);
}

// The variant without shrinking. It destroys the banner as doAnimateBannerAndFlyout() does, so
// either can serve as the reveal delegate.
Routine PortalScript::doAnimateBannerOnly(Ref<SceneObject> banner)
{
    co_yield StartCoroutine(playClickAnimation(banner));
    destroy(banner);
}

Routine PortalScript::doAnimateBannerAndFlyout(Ref<SceneObject> banner)
{
    co_yield StartCoroutine(playClickAnimation(banner));
    co_yield RuxoTweenYieldInstruction(shrinkAway(banner));
    destroy(banner);
}

void PortalScript::beginBonus()
{
    // With no wait set, the banners go before the bonus starts. Otherwise the coroutines below
    // remove them later, while the bonus is already being started; fading applies only in that
    // case.
    if (WAIT_TO_DESTROY_PORTAL_BANNERS_DUR == 0) {
        destroyPortalBanners();
    } else {
        if (fadeBannersBeforeDestroy)
            StartCoroutine(fadePortalBanners());
        StartCoroutine(waitToDestroyPortalBanners());
    }
    // Cleared so that nextMissedBonus() starts from the first missed prize in the next portal.
    spinsAdded = bonusAdded = false;

    if (!_outcome->isCredit)
        startWonBonus();
    else if (SlotBaseGame::instance())
        SlotBaseGame::instance()->goIntoBonus();
    else
        logError("There is no SlotBaseGame instance, can't start bonus game...");
}

Routine PortalScript::waitToDestroyPortalBanners()
{
    co_yield RuxoWaitForSeconds(WAIT_TO_DESTROY_PORTAL_BANNERS_DUR);
    destroyPortalBanners();
}

// Entries already destroyed are skipped. The list itself is kept and is cleared by the next
// doBeginPortalReveals().
void PortalScript::destroyPortalBanners()
{
    for (const Ref<SceneObject>& banner : revealedObjects) {
        if (banner)
            destroy(banner);
    }
    if (_bannerTextOverlay)
        destroy(_bannerTextOverlay);
}

void PortalScript::playChallengeRevealAudio()
{
    playIfMapped(CHALLENGE_REVEAL_AUDIO_KEY);
}

void PortalScript::playFreespinRevealAudio()
{
    playIfMapped(FREESPIN_REVEAL_AUDIO_KEY);
}

PortalScript::BannerLabels PortalScript::getBannerLabels(const Ref<SceneObject>& textObject)
{
    return {labelIn(textObject, "Header"), labelIn(textObject, "Text"), labelIn(textObject, "Footer")};
}

// Fills the labels from the type's text entries; a type missing from the map leaves them as they
// are. The entry's look and place are applied first, and then an override replaces the text. With
// an override of 5,000 and a single FOOTER entry, the center label is blanked and the footer shows
// 5,000.
void PortalScript::setAllBannerTextInfo(
    BannerType bannerType, Text headerLabel, Text centerLabel, Text footerLabel, const std::string& textOverride)
{
    const Shared<BannerInfo> info = _bannerMap.valueOr(bannerType);
    if (!info)
        return;
    for (const Shared<BannerTextInfo>& entry : info->textInfo) {
        setCorrectLabel(entry, headerLabel, centerLabel, footerLabel);
        if (textOverride.empty())
            continue;
        // Blanked before the override is written, so that an entry located at the center still
        // gets its text from the next line.
        centerLabel->setText("");
        labelFor(*entry, {headerLabel, centerLabel, footerLabel})->setText(textOverride);
    }
}

// Copies the look, text and offset of one entry onto the label at its location. Without a label
// there, nothing happens.
void PortalScript::setCorrectLabel(const Shared<BannerTextInfo>& banner, Text header, Text center, Text footer)
{
    const Shared<LabelWrapper> label = labelFor(*banner, {header, center, footer});
    if (!label->hasLabelReference())
        return;
    if (const Shared<LabelWrapper>& look = banner->labelWrapper(); look && look->hasLabelReference())
        label->copySettings(look);
    label->setText(getBannerText(banner));
    // The adjustment is added to the current position, so repeated calls add up. A label at y 10
    // with an adjustment of 3 moves to 13, and would move to 16 the next time if blankLabelsOf()
    // did not put it back first.
    label->transform()->setLocalPosition(label->transform()->localPosition() + banner->bannerTextAdjustment);
}

std::string PortalScript::getBannerText(const Shared<BannerTextInfo>& banner)
{
    std::string text = banner->localizedText();
    if (banner->textDirection == BannerTextInfo::TextDirectionEnum::VERTICAL)
        text = CommonText::makeVertical(text);
    if (banner->insertNewLines)
        text = replaceAll(text, " ", "\n");
    // Merges doubled line breaks. With insertNewLines, two words separated by two spaces get two
    // breaks from the step above, and this leaves one, so no empty line shows between them.
    return replaceAll(text, "\n\n", "\n");
}

// Top, middle and bottom match the order in which attachBannerTexts() saved the places. A null
// label is skipped before the saved places are read, so a banner without texts needs no entry
// there.
void PortalScript::resetBannerPositions(
    int index, const Ref<SceneObject>& top, const Ref<SceneObject>& middle, const Ref<SceneObject>& bottom)
{
    const List<Ref<SceneObject>> labels = {top, middle, bottom};
    for (int column = 0; column < labels.count(); ++column) {
        if (labels[column])
            labels[column]->transform()->setLocalPosition(orginalBannerPositions[index][column]);
    }
}

// Returns an empty text when the credits banner or the base game is missing, which
// processCreditsBannerText() takes as failure. Passing true for ignoreBannerMap asks for the
// amount even without a credits banner in the map.
std::string PortalScript::getCreditsBannerText(bool ignoreBannerMap)
{
    if (!ignoreBannerMap && !_bannerMap.contains(BannerType::CREDITS)) {
        logWarning("Trying to call getCreditsBannerText() on a game without a credits banner setup!");
        return {};
    }
    if (!SlotBaseGame::instance()) {
        logError("SlotBaseGame.instance was null!  No credit value to return.");
        return {};
    }
    return SlotBaseGame::instance()->getCreditBonusValueText(true);
}

// When no credit text is available the labels are not touched, so after reveal() has blanked them
// they stay empty.
void PortalScript::processCreditsBannerText(
    const Ref<SceneObject>& bannerTextObject, Text header, Text center, Text footer)
{
    const std::string text = getCreditsBannerText(false);
    if (text.empty())
        logWarning(
            "PortalScript::processCreditsBannerText() - Couldn't get creditText or a credit banner wasn't defined!");
    else
        setAllBannerTextInfo(BannerType::CREDITS, header, center, footer, text);
}

// Returns null when the type is not in the map or has no template; callers check for that.
Ref<SceneObject> PortalScript::createBanner(BannerType type, const Ref<Transform>& root) const
{
    const Shared<BannerInfo> info = _bannerMap.valueOr(type);
    if (!info || !info->bannerTemplate)
        return nullptr;
    const Ref<SceneObject> banner = instantiate(info->bannerTemplate, root);
    banner->transform()->setLocalScale(info->bannerScaleAdjustment);
    // The shared lift and the banner's own offset add up: a spacing of 1.5 and an offset of -0.25
    // put the banner at y 1.25 below its root in the hierarchy.
    banner->transform()->setLocalPosition(bannerAdjustment + info->bannerPosAdjustment);
    banner->transform()->setLocalRotation(Quat::identity());
    return banner;
}

// Both lists are cleared first, so without an overlay they stay empty and textObjectOf() returns
// null for each index. The order of the overlay's direct children decides which texts belong to
// which banner.
void PortalScript::attachBannerTexts()
{
    bannerTextObjects.clear();
    orginalBannerPositions.clear();
    if (!_bannerTextOverlay)
        return;

    BonusGameManager::instance()->attachTextOverlay(_bannerTextOverlay);
    bannerTextObjects = CommonSceneObject::findDirectChildren(_bannerTextOverlay);
    for (const Ref<SceneObject>& texts : bannerTextObjects) {
        const auto [header, center, footer] = getBannerLabels(texts);
        // Saved before any adjustment is applied, so that resetBannerPositions() can bring the
        // labels back to where the overlay had them.
        orginalBannerPositions.push_back({placeOf(header), placeOf(center), placeOf(footer)});
    }
}

void PortalScript::setupBannerTexts()
{
    attachBannerTexts();
    for (int i = 0; i < bannerTextObjects.count(); ++i) {
        const auto [header, center, footer] = blankLabelsOf(i);
        setAllBannerTextInfo(getClickMeBannerType(i), header, center, footer);
    }
}

void PortalScript::tintBanner(const Ref<SceneObject>& banner, Color color)
{
    if (!banner)
        return;
    List<Ref<SceneObject>> objects = CommonSceneObject::findAllChildren(banner);
    // The search returns only the children, so the banner itself is added to be tinted too.
    objects.push_back(banner);
    for (const Ref<SceneObject>& object : objects) {
        const Ref<Renderer> renderer = object->component<Renderer>();
        // Materials without this property are passed over.
        if (renderer && renderer->material()->hasProperty("_Color"))
            renderer->material()->setColor("_Color", color);
    }
    // The kit's banners are widgets, which take the tint as well.
    CommonSceneObject::colorUISceneObject(banner, color);
}

Ref<SceneObject> PortalScript::textObjectOf(int index) const
{
    return bannerTextObjects.hasIndex(index) ? bannerTextObjects[index] : nullptr;
}

// Banners without an Animator are logged and left out, so an index here need not match
// bannerObjects: if the second of three banners has none, index 1 is the third banner's.
void PortalScript::collectBannerAnimators()
{
    bannerAnimators.clear();
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (const Ref<Animator> animator = banner ? banner->componentInChildren<Animator>() : nullptr)
            bannerAnimators.push_back(animator);
        else
            logWarning("There was a problem getting the Animator from the banner.");
    }
}

// The list does not shrink when banners are destroyed; their entries just stop testing true, so
// its count alone would not tell.
bool PortalScript::hasBannerAnimatorLeft() const
{
    return std::ranges::any_of(bannerAnimators, [](const Ref<Animator>& animator) { return bool(animator); });
}

Routine PortalScript::playPickMeOnRandomBanners()
{
    // The banners revealed take their animators with them, and the hints stop when none is left.
    while (hasBannerAnimatorLeft()) {
        // The draw covers the whole list, so playBannerPickMe() can be given an index whose
        // animator is already gone.
        co_yield StartCoroutine(playBannerPickMe(Random::range(0, bannerAnimators.count())));
        co_yield RuxoWaitForSeconds(Random::range(MIN_BANNER_PICKME_PAUSE, MAX_BANNER_PICKME_PAUSE));
    }
}

// Looks only at the CLICKME entry, and uses a lookup that allows for its absence, so it can be
// called for a portal without hints.
void PortalScript::stopClickMePickMe()
{
    const Shared<BannerInfo> clickMe = _bannerMap.valueOr(BannerType::CLICKME);
    if (clickMe && clickMe->pickMeTemplate) {
        stopPickMeAnimation(true);
        StopCoroutine("playPickMeAnimation");
    }
}

// Waits until the animator enters one of the states and, with untilLeft, until it is in none of
// them. Both loops also end when the animator is destroyed. The arguments are taken by value
// because the coroutine outlives the call that starts it.
Routine PortalScript::waitForState(Ref<Animator> animator, List<std::string> states, bool untilLeft)
{
    const auto isInOne = [&] {
        return std::ranges::any_of(states, [&](const std::string& state) { return animator->isInState(state); });
    };
    while (animator && !isInOne())
        co_yield nextFrame;
    while (untilLeft && animator && isInOne())
        co_yield nextFrame;
}

void PortalScript::parkExtraCamera(const Ref<Camera>& camera)
{
    const Ref<SceneObject> parent = Scenes::find(EXTRA_CAMERA_PARENT);
    if (!parent || !camera)
        return;
    // The parent is set first, so that the zero position below is relative to it. If the parent or
    // the camera is missing, nothing is changed.
    camera->transform()->setParent(parent->transform());
    camera->transform()->setLocalPosition(Vec3::zero());
    camera->sceneObject()->setActive(true);
}

void PortalScript::moveTextsToExtraCameraLayer(int index)
{
    const Shared<const DataNode> layers = Resources::data("layers");
    const Ref<SceneObject> texts = textObjectOf(index);
    // The layer's number comes from the data by name, with 0 when the name has no entry.
    if (texts && layers)
        CommonSceneObject::setLayerRecursively(texts, static_cast<int>(layers->get(EXTRA_CAMERA_LAYER).asInt(0)));
}

// An empty or unknown shader name leaves materials alone, and just the labels turn grey. Inactive
// children are included, so parts shown later are grey as well.
void PortalScript::greyOutBanner(const Ref<SceneObject>& banner, const std::string& monochromeShader)
{
    if (!banner)
        return;
    if (const Shader* shader = monochromeShader.empty() ? nullptr : Shader::find(monochromeShader)) {
        for (const Ref<Renderer>& renderer : banner->componentsInChildren<Renderer>(Include::Inactive))
            renderer->material()->setShader(shader);
        // The kit's banners are widgets: each is given a material of its own, so that what it shares stays in colour.
        for (const Ref<Widget>& widget : banner->componentsInChildren<Widget>(Include::Inactive)) {
            // Labels are widgets too, but they are coloured directly further down and keep their
            // material.
            if (widget.as<Label>())
                continue;
            // A widget without a material gets a new one; otherwise a copy is changed.
            Shared<Material> grey = widget->material() ? widget->material()->copy() : makeShared<Material>(shader);
            grey->setShader(shader);
            widget->setMaterial(grey);
        }
    }
    for (const Ref<UILabelStyler>& styler : banner->componentsInChildren<UILabelStyler>(Include::Inactive))
        styler->style = nullptr;
    for (const Ref<Label>& label : banner->componentsInChildren<Label>(Include::Inactive)) {
        label->setColor(Color::grey());
        label->effectStyle = Label::Effect::None;
        label->colorMode = Label::ColorMode::Solid;
    }
}

// Puts the labels back in their saved places and empties them. It has to run before
// setAllBannerTextInfo(), which moves labels relative to where they stand.
PortalScript::BannerLabels PortalScript::blankLabelsOf(int index)
{
    const BannerLabels labels = getBannerLabels(textObjectOf(index));
    resetBannerPositions(
        index, labels.header->sceneObject(), labels.center->sceneObject(), labels.footer->sceneObject());
    for (Text label : {labels.header, labels.center, labels.footer})
        label->setText("");
    return labels;
}

Ref<SceneObject> PortalScript::pickMeTemplateOf(int index) const
{
    return _bannerMap.at(getClickMeBannerType(index))->pickMeTemplate;
}

void PortalScript::showPickMeHint(int index)
{
    const Ref<SceneObject> hintTemplate = pickMeTemplateOf(index);
    if (!hintTemplate)
        return;
    const Ref<Transform> hint = instantiate(hintTemplate, bannerObjects[index]->transform())->transform();
    hint->setLocalScale(Vec3::one());
    // The hint takes the template's own offset, now relative to the banner.
    hint->setLocalPosition(hintTemplate->transform()->localPosition());
    // Set only when a hint was really created, since playPickMeAnimation() waits for that hint to
    // end before it shows another.
    playingPickMeAnimation = true;
}

// An object belongs to a banner if it is its direct child or the Text child of the matching texts.
// An emptied slot matches nothing, so a banner already revealed cannot be picked again.
bool PortalScript::isPartOfBanner(const Ref<SceneObject>& object, int index) const
{
    if (!object || !bannerObjects[index])
        return false;
    const Ref<SceneObject> texts = textObjectOf(index);
    return object->parent() == bannerObjects[index] || (texts && object == texts->find("Text"));
}

// OTHER goes before CREDITS when the map has both; with neither there is no third prize.
std::optional<PortalScript::BannerType> PortalScript::thirdPrize() const
{
    for (const BannerType type : {BannerType::OTHER, BannerType::CREDITS}) {
        if (_bannerMap.contains(type))
            return type;
    }
    return std::nullopt;
}

// The exchange returns the old flag and sets it, so each call moves on by one prize. After a won
// challenge the first missed banner shows GIFTING and the next the third prize; after won credits
// they show CHALLENGE and then GIFTING.
std::optional<PortalScript::BannerType> PortalScript::nextMissedBonus()
{
    if (_outcome->isChallenge)
        return std::exchange(spinsAdded, true) ? thirdPrize() : BannerType::GIFTING;
    if (_outcome->isGifting)
        return std::exchange(bonusAdded, true) ? thirdPrize() : BannerType::CHALLENGE;
    if (_outcome->isCredit)
        return std::exchange(bonusAdded, true) ? BannerType::GIFTING : BannerType::CHALLENGE;
    return std::nullopt;
}

// Turns the texts and the place at the index over to a prize. Without a root, the slot must still
// hold its banner, because the new one is placed beside it.
Ref<SceneObject> PortalScript::reveal(int index, std::optional<BannerType> type, const Ref<Transform>& root)
{
    // Blanked even when there is no prize to show, so that the click-me text does not stay behind.
    const auto [header, center, footer] = blankLabelsOf(index);
    if (!type)
        return nullptr;
    const Ref<SceneObject> banner =
        root ? createRevealBannerOn(*type, root) : createRevealBanner(*type, bannerObjects[index]);
    if (type == BannerType::CREDITS)
        processCreditsBannerText(center->sceneObject(), header, center, footer);
    else
        setAllBannerTextInfo(*type, header, center, footer);
    if (banner && _revealVfx)
        VisualEffectComponent::Create(_revealVfx, banner);
    return banner;
}

void PortalScript::revealWonBonus(int index)
{
    if (_outcome->isChallenge) {
        playChallengeRevealAudio();
        reveal(index, BannerType::CHALLENGE);
    } else if (_outcome->isGifting) {
        playFreespinRevealAudio();
        reveal(index, BannerType::GIFTING);
    } else {
        reveal(index, thirdPrize());
    }
}

// Shows the next missed prize in grey and sends the old banner off. Without a prize, the old
// banner still leaves.
void PortalScript::revealMissedBonus(int index)
{
    if (const Ref<SceneObject> banner = reveal(index, nextMissedBonus())) {
        CommonSceneObject::colorSceneObject(banner, Color::grey());
        CommonSceneObject::colorUISceneObject(banner, Color::grey());
    }
    // The labels turn grey only after reveal(), because it copies the entry's own look onto them.
    const auto [header, center, footer] = getBannerLabels(textObjectOf(index));
    for (Text label : {header, center, footer}) {
        label->setColor(Color::grey());
        label->setEffectColor(Color::black());
        label->setIsGradient(false);
    }
    // The slot is emptied at once although the banner shrinks for another half second, so the next
    // revealBanners() call passes on to the following banner.
    AnimateBannerFlyout(std::exchange(bannerObjects[index], nullptr));
}

void PortalScript::startWonBonus()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The multiplier and base game are set before the modules run, so that a module which creates
    // the bonus game itself finds them in place.
    manager->currentMultiplier = _multiplier;
    BonusGameManager::currentBaseGame = baseGame;

    bool doesModuleCreateIt = false;
    for (const auto& module : baseGame->allModules()) {
        // Started but not waited for, so the bonus may be created while these routines are still
        // running.
        if (module->needsToExecuteOnPreBonusGameCreated())
            StartCoroutine(module->executeOnPreBonusGameCreated());
        // The loop does not stop at the first module that claims the creation, so the modules
        // after it still get their call before the bonus.
        doesModuleCreateIt |= module->needsToLetModuleCreateBonusGame();
    }
    // The module then creates the bonus game; going on would create it a second time.
    if (doesModuleCreateIt)
        return;
    manager->create(_outcome->isChallenge ? "challenge" : "gifting");
    manager->show();
}

} // namespace casino
