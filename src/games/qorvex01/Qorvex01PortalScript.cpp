/*
 * Runs the farm's bonus portal from the emptied reels to the start of the bonus. beginPortal
 * starts a coroutine that waits for the board to clear, then lays out the banners and starts the
 * wiggle loop. A pick goes through beginPortalReveals, which ends the loop, blocks more clicks and
 * hands eatGrassAndReveal to the base class's reveal routine. revealBanners turns over one of the
 * other banners a call and schedules itself again until none is left. bannerObjects,
 * bannerTextObjects and orginalBannerPositions are read with the same index, so their order must
 * match.
 */
#include "games/qorvex01/Qorvex01PortalScript.h"

#include "bonus/BonusGameManager.h"
#include "core/scene/CommonSceneObject.h"
#include "games/qorvex01/Qorvex01BannerScript.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/cascade/PlopSlotBaseGame.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Qorvex01PortalScript, PortalScript);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float SHORTEST_WIGGLE_PAUSE = 1;
constexpr float LONGEST_WIGGLE_PAUSE = 3.5f;
constexpr float NEXT_REVEAL_DELAY = 0.75f;
constexpr float BONUS_DELAY = 1.5f;
// Both the start and the stop of the loop go by this name, so the two must agree.
constexpr const char* PICK_ME_ROUTINE = "playPickMeAnimation";
constexpr const char* CREDITS_LABEL = "CreditsLabel";

Ref<Qorvex01BannerScript> scriptOf(const Ref<SceneObject>& banner)
{
    return banner ? banner->componentInChildren<Qorvex01BannerScript>(Include::Inactive) : nullptr;
}

} // namespace

void Qorvex01PortalScript::describe(Description<Qorvex01PortalScript>&) {}

void Qorvex01PortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots,
    const List<Shared<BannerInfo>>& banners, const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome,
    int64_t multiplier)
{
    // The routine takes its parameters by value, because the caller's references may be gone by
    // the time the coroutine resumes after clearing the board.
    StartCoroutine(clearBoardThenBeginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier));
}

Routine Qorvex01PortalScript::clearBoardThenBeginPortal(List<Ref<SceneObject>> bannerRoots,
    List<Shared<BannerInfo>> banners, Ref<SceneObject> bannerOverlay, Shared<SlotOutcome> outcome, int64_t multiplier)
{
    // The layout waits here until the last symbol is hidden; a base game of another kind goes
    // straight on.
    if (const Ref<PlopSlotBaseGame> plop = Ref<SlotBaseGame>(SlotBaseGame::instance()).as<PlopSlotBaseGame>())
        co_yield StartCoroutine(plop->clearSymbolsForBonusGame());

    _revealedIndex = -1;
    _bannerRoots = bannerRoots;
    _banners = banners;
    _outcome = outcome;
    _multiplier = multiplier;
    _bannerTextOverlay = bannerOverlay ? instantiate(bannerOverlay) : nullptr;
    bonusAdded = spinsAdded = false;
    _bannerMap.clear();
    for (const Shared<BannerInfo>& banner : banners)
        _bannerMap.add(banner->bannerType, banner);

    bannerAdjustment = {0, SlotBaseGame::instance()->getSymbolVerticalSpacingAt(0, 0), 0};
    const Shared<BannerInfo> clickMe = _bannerMap.valueOr(BannerType::CLICKME);
    _revealVfx = clickMe ? clickMe->revealVfx : nullptr;
    bannerObjects.clear();
    for (const Ref<SceneObject>& root : bannerRoots) {
        if (!clickMe || !clickMe->bannerTemplate) {
            logError("The Clickme banner wasn't defined.");
            // The rest of the set-up still runs with no banners; the wiggle loop copes with an
            // empty list.
            break;
        }
        // The pasture is laid out at the root's own scale.
        const Ref<SceneObject> banner = instantiate(clickMe->bannerTemplate, root->transform());
        banner->transform()->setLocalScale(Vec3::one());
        banner->transform()->setLocalPosition(bannerAdjustment + clickMe->bannerPosAdjustment);
        banner->transform()->setLocalRotation(Quat::identity());
        bannerObjects.push_back(banner);
    }

    bannerTextObjects.clear();
    orginalBannerPositions.clear();
    if (_bannerTextOverlay) {
        BonusGameManager::instance()->attachTextOverlay(_bannerTextOverlay);
        bannerTextObjects = CommonSceneObject::findDirectChildren(_bannerTextOverlay);
        for (const Ref<SceneObject>& texts : bannerTextObjects) {
            // A label that isn't found keeps a zero place, so the entry still lines up with its
            // text object.
            std::array<Vec3, 3> places{};
            const char* names[] = {"Header", "Text", "Footer"};
            for (int i = 0; i < 3; ++i) {
                if (const Ref<SceneObject> label = texts->find(names[i]))
                    places[i] = label->transform()->localPosition();
            }
            orginalBannerPositions.push_back(places);
        }
    }

    StartCoroutine(PICK_ME_ROUTINE);
    Audio::switchMusicKeyImmediate(Audio::soundMap("bonus_portal_bg"), MUSIC_FADE_OUT);
}

Routine Qorvex01PortalScript::playPickMeAnimation()
{
    while (true) {
        // The upper bound is at least 1 so that an empty list still gives a usable range, and
        // hasIndex checks the slot after the pause, since the banners may change meanwhile.
        const int slot = Random::range(0, std::max(1, bannerObjects.count()));
        co_yield RuxoWaitForSeconds(Random::range(SHORTEST_WIGGLE_PAUSE, LONGEST_WIGGLE_PAUSE));
        const Ref<Qorvex01BannerScript> script = bannerObjects.hasIndex(slot) ? scriptOf(bannerObjects[slot]) : nullptr;
        // The wiggle runs on the portal, so that stopping the loop stops it too.
        if (script)
            co_yield StartCoroutine(script->doSignSpin());
        else
            co_yield nextFrame;
    }
}

void Qorvex01PortalScript::beginPortalReveals(Ref<SceneObject> objClicked)
{
    Audio::switchMusicKey("");
    Audio::play(Audio::soundMap("bonus_portal_reveal_bonus"));
    destroySigns();
    disableAllBannerClicks();
    StartCoroutine(doBeginPortalReveals(objClicked, {this, &Qorvex01PortalScript::eatGrassAndReveal}));
}

void Qorvex01PortalScript::destroySigns()
{
    // Stopping first keeps the loop from starting a wiggle on a sign that is about to go.
    StopCoroutine(PICK_ME_ROUTINE);
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (const Ref<Qorvex01BannerScript> script = scriptOf(banner))
            script->destroySigns();
    }
}

Routine Qorvex01PortalScript::eatGrassAndReveal(Ref<SceneObject> target)
{
    // The eaten pasture stays under its reveal until the bonus begins, and goes with the others then.
    _pickedPasture = target;
    if (const Ref<Qorvex01BannerScript> script = scriptOf(target))
        co_yield script->StartCoroutine(script->doAnimationAndReveal());
}

// Tries three sources in order: the outcome's win when it is a credit, a draw from the machine's
// own prize list, and an amount made up from the bet. The multiplier applies to the first two.
int64_t Qorvex01PortalScript::creditsShown() const
{
    if (_outcome && _outcome->isCredit)
        return _outcome->winAmount * _multiplier;
    // The pasture's prize lists its own amounts, and one of those is what a pasture not eaten held.
    if (const std::optional<int64_t> prize = ReelGame::drawOwnCreditPrize())
        return *prize * _multiplier;
    const double r1 = Random::range(0.0f, 1.0f);
    const double r2 = Random::range(0.0f, 1.0f);
    return madeUpCredits(r1, r2, SpinPanel::betAmount());
}

int64_t Qorvex01PortalScript::madeUpCredits(double r1, double r2, int64_t betAmount)
{
    // The product of two draws leans towards 0, so small counts come up more often. Draws of 0.5
    // and 0.75 give 1 + 1.5 = 2.5, which rounds to 2, and a bet of 100 then shows 5 * 2 * 100 =
    // 1000.
    const auto k = static_cast<int64_t>(std::nearbyint(1 + 4 * r1 * r2));
    return 5 * k * betAmount;
}

void Qorvex01PortalScript::processCreditsBannerText(const Ref<SceneObject>&, Text, Text, Text)
{
    // The digits stand one above another down the banner.
    const std::string digits = std::to_string(creditsShown());
    // An amount of 1250 becomes 1, 2, 5 and 0 on four lines, with no break after the last digit.
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        if (i + 1 < digits.size())
            text += '\n';
    }
    if (const Ref<SceneObject> label = Scenes::find(CREDITS_LABEL)) {
        if (const Ref<LabelWrapperComponent> wrapper = label->component<LabelWrapperComponent>())
            wrapper->setText(text);
    }
}

void Qorvex01PortalScript::destroyPortalBanners()
{
    if (_pickedPasture)
        destroy(std::exchange(_pickedPasture, nullptr));
    PortalScript::destroyPortalBanners();
}

void Qorvex01PortalScript::revealBanners()
{
    // Stays false when the loop finds nothing to turn over, so that the bonus begins even if the
    // count of revealed objects falls short.
    bool isBannerLeft = false;
    for (int i = 0; i < bannerObjects.count(); ++i) {
        // An empty slot was turned over by an earlier call, and the picked one has its own reveal.
        if (!bannerObjects[i] || i == _revealedIndex)
            continue;
        if (bannerTextObjects.hasIndex(i) && orginalBannerPositions.hasIndex(i)) {
            const Ref<SceneObject> texts = bannerTextObjects[i];
            resetBannerPositions(i, texts->find("Header"), texts->find("Text"), texts->find("Footer"));
        }

        // The kinds shown depend on what was won: after a challenge, gifting comes first and then
        // credits; after gifting, a challenge and then credits; after anything else, a challenge
        // and then gifting. The flags last from call to call, so the first kind comes up just
        // once.
        BannerType type = BannerType::CREDITS;
        if (_outcome->isChallenge) {
            type = std::exchange(spinsAdded, true) ? BannerType::CREDITS : BannerType::GIFTING;
        } else if (_outcome->isGifting) {
            type = std::exchange(bonusAdded, true) ? BannerType::CREDITS : BannerType::CHALLENGE;
        } else {
            type = std::exchange(bonusAdded, true) ? BannerType::GIFTING : BannerType::CHALLENGE;
        }
        const Ref<SceneObject> banner = createRevealBanner(type, bannerObjects[i]);
        if (type == BannerType::CREDITS) {
            processCreditsBannerText(nullptr, nullptr, nullptr, nullptr);
            if (const Ref<SceneObject> label = Scenes::find(CREDITS_LABEL)) {
                if (const Ref<Label> shown = label->component<Label>())
                    shown->setColor(DIM_GREY);
            }
        }
        if (banner && _revealVfx)
            VisualEffectComponent::Create(_revealVfx, banner);
        // The slot is emptied rather than removed, which keeps the indices and the count steady
        // for later calls. This comes after createRevealBanner, which is still given the old
        // banner.
        AnimateBannerFlyout(std::exchange(bannerObjects[i], nullptr));
        if (banner)
            tintBanner(banner, DIM_GREY);
        isBannerLeft = true;
        break;
    }

    // The bonus begins once every pasture has shown what it held, however many the machine lays out.
    if (revealedObjects.count() >= bannerObjects.count() || !isBannerLeft)
        callAfter(BONUS_DELAY, "beginBonus");
    else
        callAfter(NEXT_REVEAL_DELAY, "revealBanners");
    Audio::play(Audio::soundMap("bonus_portal_reveal_others"));
}

} // namespace casino
