#include "tests/support/SpinsLeftWatch.h"

#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "slots/games/FreeSpinGame.h"

#include <charconv>

namespace casino {

namespace {

/// What the counter shows: a number that the player reads as spins left, nothing while it is out of sight, or no count
/// of spins at all.
struct Shown {
    std::optional<int> spins;
    bool isCountOfSpins = true;
    /// The wilds that a pick-and-add-wilds run has added, where the counter tells those.
    std::optional<int> wilds;
    /// A number shown with no caption beside it, which the player cannot read as anything.
    std::optional<int> bare;
};

std::optional<int> countIn(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return count;
}

Shown shownOnPanel()
{
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    if (!panel || !panel->spinCountLabel || !panel->spinsRemainingLabel
        || !panel->spinCountLabel->sceneObject()->isActive())
        return {};
    const Ref<RichText> captionLabel = panel->spinsRemainingLabel;
    const bool isCaptionShown = captionLabel->sceneObject()->isActive() && captionLabel->alpha() > 0;
    const std::string caption = isCaptionShown ? captionLabel->text() : std::string();
    const std::optional<int> count = countIn(panel->spinCountLabel->text());
    // While the panel fades in, the count is as clear as its caption.
    const bool isCountSeen = panel->spinCountLabel->alpha() > 0;
    if (count && isCountSeen && caption.find_first_not_of(' ') == std::string::npos)
        return {.isCountOfSpins = false, .bare = count};
    if (caption == Localize::textUpper("wilds_added"))
        return {.isCountOfSpins = false, .wilds = count};
    if (caption != Localize::textUpper("spins_remaining") || !count)
        return {.isCountOfSpins = false};
    return {.spins = count};
}

} // namespace

void SpinsLeftWatch::frame()
{
    const Held<FreeSpinGame> game = FreeSpinGame::instance();
    if (!game || !game->outcomes() || !game->hasFreespinGameStarted) {
        if (isFollowing)
            ended();
        isIgnored = false;
        isBareNoted = false;
        lastWilds.reset();
        return;
    }
    const Shown shown = shownOnPanel();
    // The wilds added only ever grow: no pick takes one away.
    if (shown.wilds && lastWilds && *shown.wilds < *lastWilds) {
        faults += "shows " + std::to_string(*shown.wilds) + " wilds added after " + std::to_string(*lastWilds) + "\n";
    }
    if (shown.wilds)
        lastWilds = shown.wilds;
    if (shown.bare && !std::exchange(isBareNoted, true))
        faults += "shows " + std::to_string(*shown.bare) + " with no caption that says what it counts\n";
    if (!shown.isCountOfSpins) {
        // Endless spins, or a counter of something else: what it showed before was no count either.
        isFollowing = false;
        isIgnored = true;
    } else if (shown.spins && !isIgnored) {
        follow(*game, *shown.spins);
    }
}

void SpinsLeftWatch::follow(FreeSpinGame& game, int shown)
{
    // The spin under way has left the server's list already, and may not have been counted off yet.
    const int toPlay = game.outcomes()->entryCount() + 1;
    if (!isFollowing) {
        isFollowing = true;
        isFaultNoted = false;
        served = toPlay;
        first = last = shown;
        risen = 0;
        toPlayBefore = toPlay;
        hasShownSpins = shown > 0;
    }
    if (shown > last)
        risen += shown - last;
    const auto fault = [this](const std::string& what) {
        if (!std::exchange(isFaultNoted, true))
            faults += what + "\n";
    };
    if (shown > toPlay) {
        fault("shows " + std::to_string(shown) + " spins left where the server has " + std::to_string(toPlay)
            + " still to play");
    }
    // A spin has left the server's list. The counter may count it off a frame before it goes; but where it has read
    // nothing above 0 since the spin before left, this one plays under a count that said no more would come.
    hasShownSpins = hasShownSpins || shown > 0;
    if (toPlay < toPlayBefore) {
        if (!hasShownSpins)
            fault("played a spin after it read 0 spins left, with " + std::to_string(toPlay) + " still to play");
        hasShownSpins = shown > 0;
    }
    toPlayBefore = toPlay;
    if (risen > std::max(served - first, 0)) {
        fault("rose from " + std::to_string(last) + " to " + std::to_string(shown) + ", by more than the "
            + std::to_string(std::max(served - first, 0)) + " spins that the server sent beyond the first count");
    }
    last = shown;
}

void SpinsLeftWatch::ended()
{
    isFollowing = false;
    if (last != 0)
        faults += "ended showing " + std::to_string(last) + " spins left\n";
}

std::string SpinsLeftWatch::take()
{
    return std::exchange(faults, {});
}

} // namespace casino
