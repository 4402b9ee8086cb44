/*
 * Dresses a lockable tile for the paged lobby by sizing its frame, choosing the frame for its lock
 * state and showing the headers of its machine. setup does all of this for game options, while
 * refresh repeats only the lock state, so headers change only with a new setup. The jackpot
 * header's throb is advanced from update.
 */
#include "lobby/options/LobbyOptionButtonGeneric.h"

#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/MysteryGift.h"
#include "ui/effects/throbs/Throbamatic.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonGeneric, LobbyOptionButtonLockable);

namespace {

constexpr float THROB_SCALE = 1;
constexpr float THROB_SECONDS = 0.5f;

} // namespace

void LobbyOptionButtonGeneric::describe(Description<LobbyOptionButtonGeneric>& type)
{
    type.field("frameSizer", &LobbyOptionButtonGeneric::frameSizer)
        .field("frameVisible", &LobbyOptionButtonGeneric::frameVisible)
        .field("frameVisibleLocked", &LobbyOptionButtonGeneric::frameVisibleLocked)
        .field("jackpotHeader", &LobbyOptionButtonGeneric::jackpotHeader)
        .field("highLimitHeader", &LobbyOptionButtonGeneric::highLimitHeader)
        .field("mysteryGiftHeader", &LobbyOptionButtonGeneric::mysteryGiftHeader)
        .field("mysteryGiftIncreasedChanceIcon", &LobbyOptionButtonGeneric::mysteryGiftIncreasedChanceIcon)
        .field("bigSliceHeader", &LobbyOptionButtonGeneric::bigSliceHeader);
}

void LobbyOptionButtonGeneric::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonLockable::setup(newOption, newPage, width, height);
    SafeSet::sceneObjectActive(dynamicTextParent, false);
    // The frame is moved by half its size, so a frame centered on its origin has its top left
    // corner at 0, 0. A size of 300 by 200 puts it at 150, -100. Its z scale and position stay as
    // they are.
    if (frameSizer && width > 0 && height > 0) {
        frameSizer->setLocalScale({width, height, frameSizer->localScale().z});
        frameSizer->setLocalPosition({width / 2, -height / 2, frameSizer->localPosition().z});
    }
    // The methods below read game() unchecked, so options of other types must stop here. The
    // option itself must not be null.
    if (option->type != LobbyOption::Type::GAME)
        return;
    showLockedState();
    showHeaders();
}

void LobbyOptionButtonGeneric::refresh()
{
    // Runs first because it may show the text overlay, which showLockedState then hides on a
    // locked machine.
    LobbyOptionButtonLockable::refresh();
    if (game())
        showLockedState();
}

void LobbyOptionButtonGeneric::update()
{
    LobbyOptionButtonLockable::update();
    if (jackpotHeaderThrobber)
        jackpotHeaderThrobber->update();
}

void LobbyOptionButtonGeneric::showLockedState()
{
    // An unlocked machine passes level 0.
    setUnlockLevel(isLocked() ? game()->unlockLevel() : 0);
    // A machine that is coming soon has no lock, and only the overlay says why it takes no taps.
    if (isLocked() && !game()->isComingSoon)
        SafeSet::sceneObjectActive(dynamicTextParent, false);
    // The two conditions are opposites, so one frame replaces the other.
    SafeSet::componentSceneObjectActive(frameVisible, !isLocked());
    SafeSet::componentSceneObjectActive(frameVisibleLocked, isLocked());
}

// Jackpot goes before high limit, and high limit before the gift headers: a progressive high limit
// machine shows the jackpot header and not the high limit one. The increased chance icon depends
// on the gift type alone, not on which header is shown.
void LobbyOptionButtonGeneric::showHeaders()
{
    const bool isMysteryGift = game()->mysteryGiftType == LobbyGame::MysteryGiftType::MYSTERY_GIFT;
    const bool isBigSlice = game()->mysteryGiftType == LobbyGame::MysteryGiftType::BIG_SLICE;
    const bool isHighLimit = game()->isHighLimit && !game()->isProgressive;
    SafeSet::sceneObjectActive(mysteryGiftIncreasedChanceIcon,
        (isMysteryGift && MysteryGift::isIncreasedMysteryGiftChance())
            || (isBigSlice && MysteryGift::isIncreasedBigSliceChance()));
    SafeSet::sceneObjectActive(jackpotHeader, game()->isProgressive);
    SafeSet::sceneObjectActive(highLimitHeader, isHighLimit);
    SafeSet::sceneObjectActive(mysteryGiftHeader, isMysteryGift && !isHighLimit);
    SafeSet::sceneObjectActive(bigSliceHeader, isBigSlice && !isHighLimit);

    // Dropping the old throbber stops a reused tile from throbbing for its last machine.
    jackpotHeaderThrobber = nullptr;
    if (jackpotHeader && game()->isProgressive)
        jackpotHeaderThrobber = makeShared<Throbamatic>(
            this, jackpotHeader, List<float>{JACKPOT_THROB_FREQUENCY, 0}, THROB_SCALE, THROB_SECONDS);
}

} // namespace casino
