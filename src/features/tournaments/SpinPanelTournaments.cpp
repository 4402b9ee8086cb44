#include "features/tournaments/SpinPanelTournaments.h"

#include "core/math/CommonMath.h"
#include "core/scene/colors/CommonColor.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/scrollers/MasterFader.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/TournamentsPlayerPanel.h"
#include "features/tournaments/TournamentsRulesDialog.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/layout/Stretch.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "ui/UIMeterWidget.h"

#include <algorithm>
#include <utility>

namespace casino {

REGISTER_COMPONENT(SpinPanelTournaments, RuxoCoroutineBehaviour);

namespace {

constexpr int ROW_COUNT = 3;
/// The marker shrinks away as the strip opens, and pops back in once it has closed.
constexpr float MARKER_HIDE_TIME = SpinPanelTournaments::SLIDE_TIME / 2;
constexpr float MARKER_SHOW_TIME = SpinPanelTournaments::SLIDE_TIME * 1.5f;

std::string abbreviated(int64_t credits)
{
    return CreditsEconomy::convertCreditsAbbreviated(credits, true, 1);
}

} // namespace

void SpinPanelTournaments::describe(Description<SpinPanelTournaments>& type)
{
    type.field("sliderParent", &SpinPanelTournaments::sliderParent)
        .field("collapsedSliderParent", &SpinPanelTournaments::collapsedSliderParent)
        .field("floatingPlayer", &SpinPanelTournaments::floatingPlayer)
        .field("floatingPlayerPanel", &SpinPanelTournaments::floatingPlayerPanel)
        .field("floatingPositionFirst", &SpinPanelTournaments::floatingPositionFirst)
        .field("floatingPositionSecond", &SpinPanelTournaments::floatingPositionSecond)
        .field("floatingPositionThird", &SpinPanelTournaments::floatingPositionThird)
        .field("floatingPositionFourth", &SpinPanelTournaments::floatingPositionFourth)
        .field("floatingPositionLast", &SpinPanelTournaments::floatingPositionLast)
        .field("floatingTimerLabel", &SpinPanelTournaments::floatingTimerLabel)
        .field("endsInTimerLabel", &SpinPanelTournaments::endsInTimerLabel)
        .field("rankedElements", &SpinPanelTournaments::rankedElements)
        .field("top3Elements", &SpinPanelTournaments::top3Elements)
        .field("buttonsToDisableDuringSpin", &SpinPanelTournaments::buttonsToDisableDuringSpin)
        .field("prizePoolAmountLabel", &SpinPanelTournaments::prizePoolAmountLabel)
        .field("placePrizeLabels", &SpinPanelTournaments::placePrizeLabels)
        .field("playerPanelTemplate", &SpinPanelTournaments::playerPanelTemplate)
        .field("playerPanelsGrid", &SpinPanelTournaments::playerPanelsGrid)
        .field("playersCountLabel", &SpinPanelTournaments::playersCountLabel)
        .field("timerMeter", &SpinPanelTournaments::timerMeter)
        .method("collapseClicked", &SpinPanelTournaments::collapseClicked)
        .method("expandClicked", &SpinPanelTournaments::expandClicked)
        .method("showTopThreeClicked", &SpinPanelTournaments::showTopThreeClicked)
        .method("showRankedClicked", &SpinPanelTournaments::showRankedClicked)
        .method("rulesClicked", &SpinPanelTournaments::rulesClicked);
}

void SpinPanelTournaments::onCreate()
{
    authoredScale = transform()->localScale();
    meterColorOrange = CommonColor::colorFromHex("ff6600");
    meterColorRed = CommonColor::colorFromHex("ff0000");
    playerPanels.push_back(playerPanelTemplate);
    while (playerPanels.count() < ROW_COUNT) {
        const Ref<SceneObject> clone =
            instantiate(playerPanelTemplate->sceneObject(), playerPanelTemplate->transform()->parent());
        clone->setName(playerPanelTemplate->sceneObject()->name() + std::to_string(playerPanels.count()));
        playerPanels.push_back(clone->component<TournamentsPlayerPanel>());
    }
    meterColorNormal = timerMeter->sprite->color();
    timerMeter->maximumValue = METER_SECONDS_MAX;
    timerMeter->sprite->setAlpha(0);
    timerUIUpdateTimer = makeShared<GameTimer>(0);
    // The meter keeps its own size: a stretch would undo the width that shows the time.
    if (const Ref<Stretch> stretch = timerMeter->sceneObject()->component<Stretch>())
        destroyNow(stretch);
    if (!Tournaments::cachedPlayers.userMember)
        sceneObject()->setActive(false);
    initWithUserMember();
    refreshPlayers();
    refreshPrizes();
}

void SpinPanelTournaments::initWithUserMember()
{
    if (didFindUserMember)
        return;
    if (!Tournaments::cachedPlayers.userMember) {
        sceneObject()->setActive(false);
        return;
    }
    didFindUserMember = true;
    sceneObject()->setActive(true);
    floatingPlayer->setMember(Tournaments::cachedPlayers.userMember);
    if (floatingPlayer->rankSdfText)
        floatingPlayer->rankSdfText->setText("");
    // Where the screen leaves too little room beside the reels for the whole strip, as at 4:3, it first shows as its
    // tab, so that it does not stand over the first reel; the player can still open it. Where the room cannot be
    // measured yet, the tab shows until it can.
    followedRoom = roomBesideTheReels();
    const bool hasRoom = followedRoom.value_or(false);
    isClosedForRoom = !hasRoom;
    slidePanel(hasRoom);
}

std::optional<bool> SpinPanelTournaments::roomBesideTheReels() const
{
    const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
    // The rim that frames the expanded view: its rows may not be laid out yet.
    const Ref<SceneObject> rim = sliderParent->find("Rim");
    const std::optional<Bounds> expanded = ThemedSidebarFit::screenRectOf(rim ? rim : sliderParent);
    const float scale = transform()->localScale().x;
    if (!reels || !expanded || reels->size.x <= 0 || scale <= 0)
        return std::nullopt;
    // The strip opens from the screen's left edge. Only its width is asked: the first update can come before the
    // strip's anchor has placed it. The tab may be shown smaller than the strip opens.
    return expanded->size.x * authoredScale.x / scale + FIT_GAP_PIXELS <= reels->min().x;
}

void SpinPanelTournaments::followTheRoomBesideTheReels()
{
    if (!didFindUserMember || isSliding)
        return;
    const std::optional<bool> room = roomBesideTheReels();
    // Opened by the player where it covers the first reel, the strip gives the reels back as a spin starts, so that
    // the spin does not play out under it; it opens again where the room comes back, or as the player asks.
    if (std::exchange(isClosingForSpin, false) && room == false && isExpanded) {
        followedRoom = room;
        isClosedForRoom = true;
        slidePanel(false);
        return;
    }
    if (!room || room == followedRoom)
        return;
    followedRoom = room;
    if (!*room && isExpanded) {
        isClosedForRoom = true;
        slidePanel(false);
    } else if (*room && !isExpanded && isClosedForRoom) {
        isClosedForRoom = false;
        slidePanel(true);
    }
}

int SpinPanelTournaments::getSpriteRank(const Shared<FacebookMember>& member, int rank)
{
    if (!member)
        return 0;
    if (member == Tournaments::cachedPlayers.userMember)
        return member->credits != 0 ? std::min(4, rank) : 4;
    return rank > 3 || member->credits <= 0 ? 0 : rank;
}

void SpinPanelTournaments::refreshPlayers()
{
    if (!didFindUserMember)
        return;
    sceneObject()->setActive(true);
    const List<Shared<FacebookMember>>& players =
        isShowingMyRank ? Tournaments::myRankPlayers : Tournaments::top3Players;
    for (int i = 0; i < playerPanels.count(); ++i) {
        const Ref<TournamentsPlayerPanel>& row = playerPanels[i];
        if (i >= players.count()) {
            row->sceneObject()->setActive(false);
            continue;
        }
        const bool wasHidden = !row->sceneObject()->isActiveSelf();
        row->sceneObject()->setActive(true);
        // A refill still under way gives way to this one, which fades on from where the row stands: beside it, the
        // row would jump back to full and fade out a second time.
        const bool wasRefilling = row->refill && !row->refill->isFinished();
        if (wasRefilling) {
            StopCoroutine(row->refill);
            row->StopAllCoroutines();
            Tween::stop(row->sceneObject());
        }
        if (wasHidden) {
            // A row that comes back would show the player it had when it left: it fades in with its new one instead.
            row->fader->setAlpha(0);
            row->background->setAlpha(0);
        } else if (!wasRefilling) {
            row->fader->setAlpha(1);
        }
        const int rank = isShowingMyRank ? Tournaments::myRanks[i] : i + 1;
        row->refill = StartCoroutine(row->init(players[i], rank, i));
    }
    playerPanelsGrid->repositionNow = true;

    const Shared<FacebookMember>& own = Tournaments::cachedPlayers.userMember;
    floatingPlayerPanel->setSpriteName(
        formatText("Rank Pointer {0} Stretchy", getSpriteRank(own, Tournaments::playerRank)));
    if (own && own->credits > 0)
        floatingPlayer->setRank(Tournaments::playerRank);
    else if (floatingPlayer->rankSdfText)
        floatingPlayer->rankSdfText->setText("");
    if (!own)
        logWarning("SpinPanelTournaments::refreshPlayers - Tournaments.cachedPlayers.userMember was null!");
    Tween::moveTo(floatingPlayer->sceneObject(), Axes::y(markerHeight()),
        {.time = FLOATING_PLAYER_SLIDE_TIME, .ease = Ease::OutQuad, .local = true});
    didInit = true;
    needsRefresh = false;
}

float SpinPanelTournaments::markerHeight() const
{
    const Shared<FacebookMember>& own = Tournaments::cachedPlayers.userMember;
    const float last = floatingPositionLast->localPosition().y;
    if (!own || own->credits <= 0)
        return last;
    switch (Tournaments::playerRank) {
    case 1:
        return floatingPositionFirst->localPosition().y;
    case 2:
        return floatingPositionSecond->localPosition().y;
    case 3:
        return floatingPositionThird->localPosition().y;
    default:
        break;
    }
    const float place = std::clamp(CommonMath::normalizedValue(4, static_cast<float>(Tournaments::playerCount),
                                       static_cast<float>(Tournaments::playerRank)),
        0.0f, 1.0f);
    const float fourth = floatingPositionFourth->localPosition().y;
    return fourth + (last - fourth) * place;
}

void SpinPanelTournaments::refreshPrizes()
{
    prizePoolAmountLabel->setText(abbreviated(Tournaments::prizePool));
    const List<float> shares = ExperimentWrapper::Tournaments::prizePlaceMultipliers();
    for (int i = 0; i < placePrizeLabels.count() && i < shares.count(); ++i) {
        const float prize = shares[i] * static_cast<float>(Tournaments::prizePool);
        placePrizeLabels[i]->setText(abbreviated(static_cast<int64_t>(prize)));
    }
    playersCountLabel->setText(CommonText::formatNumber(Tournaments::playerCount));
}

void SpinPanelTournaments::update()
{
    // The fits below measure the strip where it rests; it goes with the top bar afterwards.
    if (restingPlace)
        transform()->setLocalPosition(*restingPlace);
    followTheRoomBesideTheReels();
    fitTabBesideTheReels();
    keepSideInfoClear();
    goWithTheTopBar();
    if (!Tournaments::timer || !timerUIUpdateTimer->isExpired())
        return;
    timerUIUpdateTimer->startTimer(1);
    const std::string remaining = Tournaments::timer->timeRemainingFormatted();
    floatingTimerLabel->setText(remaining);
    endsInTimerLabel->setText(remaining);
    const int seconds = Tournaments::timer->timeRemaining();
    timerMeter->setCurrentValue(seconds);
    const Color color = seconds <= RED_TIME_THRESHOLD ? meterColorRed
        : seconds <= ORANGE_TIME_THRESHOLD            ? meterColorOrange
                                                      : meterColorNormal;
    timerMeter->sprite->setColor(color);
}

void SpinPanelTournaments::goWithTheTopBar()
{
    const Held<Overlay> overlay = Overlay::instance();
    const Ref<Transform> bar = overlay && overlay->top ? overlay->top->transform() : nullptr;
    const Ref<Transform> parent = transform()->parent();
    if (!bar || !bar->parent() || !parent)
        return;
    if (!restingPlace)
        restingPlace = transform()->localPosition();
    // The bar rests at its parent's origin; a machine that slides it away into a bonus moves it from there.
    const Vec3 moved = bar->position() - bar->parent()->toWorld(Vec3::zero());
    if (moved == Vec3::zero())
        return;
    transform()->setLocalPosition(parent->toLocal(parent->toWorld(*restingPlace) + moved));
}

void SpinPanelTournaments::onDisable()
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->keepLeftSideInfoClearOf(std::nullopt);
}

void SpinPanelTournaments::fitTabBesideTheReels()
{
    // Opened, the strip shows at its own size, as the player asked for the whole view. The tab is measured at rest,
    // its marker grown back; while the strip slides it keeps the size it had.
    if (isSliding || (!isExpanded && floatingPlayer->transform()->localScale().x < 0.999f))
        return;
    transform()->setLocalScale(authoredScale);
    if (isExpanded)
        return;
    const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
    const std::optional<Bounds> tab = ThemedSidebarFit::screenRectOf(collapsedSliderParent->find("Panel"));
    const std::optional<Bounds> pointer = ThemedSidebarFit::screenRectOf(floatingPlayerPanel->sceneObject());
    if (!reels || !tab)
        return;
    // The strip hangs from the screen's left edge, so its reach in pixels is its right edge's x.
    const float reach = std::max(tab->max().x, pointer ? pointer->max().x : 0.0f);
    const float room = reels->min().x - FIT_GAP_PIXELS;
    tabFitScale = reach <= room ? 1.0f : std::clamp(room / reach, MIN_FIT_SCALE, 1.0f);
    transform()->setLocalScale(authoredScale * tabFitScale);
}

void SpinPanelTournaments::keepSideInfoClear()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel)
        return;
    const Ref<SceneObject> shown = isExpanded ? sliderParent->find("Rim") : collapsedSliderParent->find("Panel");
    std::optional<Bounds> cover = shown ? ThemedSidebarFit::screenRectOf(shown) : std::nullopt;
    // Collapsed, the marker reaches past the tab's edge wherever it stands on the ladder.
    const std::optional<Bounds> marker = ThemedSidebarFit::screenRectOf(floatingPlayerPanel->sceneObject());
    if (cover && marker && !isExpanded)
        cover->include(Vec3(marker->max().x, cover->center.y, cover->center.z));
    panel->keepLeftSideInfoClearOf(cover);
}

void SpinPanelTournaments::slidePanel(bool toExpanded)
{
    if (isSliding)
        return;
    isExpanded = toExpanded;
    Audio::play(toExpanded ? "TournamentsPaneOpen" : "TournamentsPaneClose");
    isSliding = true;
    coverTheTabWhileShaded();
    const Ref<SceneObject> marker = floatingPlayer->sceneObject();
    if (toExpanded) {
        Tween::moveTo(sliderParent, Axes::x(0), {.time = SLIDE_TIME, .ease = Ease::OutBack, .local = true});
        Tween::moveTo(
            collapsedSliderParent, Axes::x(COLLAPSED_ELEMENTS_EXPANDED_X), {.time = SLIDE_TIME, .local = true});
        Tween::scaleTo(marker, Axes::xy(0, 0), {.time = MARKER_HIDE_TIME, .ease = Ease::Linear});
        StartCoroutine(stopSliding(std::max(MARKER_HIDE_TIME, SLIDE_TIME)));
    } else {
        // Where the strip closes for want of room, the tab comes in at the size that it last fitted beside the reels,
        // not over them at its own until it has come to rest.
        if (roomBesideTheReels() == false)
            transform()->setLocalScale(authoredScale * tabFitScale);
        Tween::moveTo(sliderParent, Axes::x(EXPANDED_ELEMENTS_COLLAPSED_X),
            {.time = SLIDE_TIME, .ease = Ease::InBack, .local = true});
        Tween::moveTo(collapsedSliderParent, Axes::x(0), {.time = SLIDE_TIME, .delay = SLIDE_TIME / 2, .local = true});
        Tween::scaleTo(
            marker, Axes::xy(1, 1), {.time = MARKER_SHOW_TIME, .delay = SLIDE_TIME / 2, .ease = Ease::OutBounce});
        StartCoroutine(stopSliding(std::max(MARKER_SHOW_TIME, SLIDE_TIME)));
    }
}

Routine SpinPanelTournaments::stopSliding(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    isSliding = false;
    coverTheTabWhileShaded();
}

void SpinPanelTournaments::setShaded(bool shaded)
{
    isShaded = shaded;
    coverTheTabWhileShaded();
}

void SpinPanelTournaments::coverTheTabWhileShaded()
{
    // Open and at rest, the tab stands wholly behind the open strip; sliding, each shows a part of itself.
    const bool isCovered = isShaded && isExpanded && !isSliding;
    const Ref<Panel> fade =
        isCovered ? collapsedSliderParent->componentOrAdd<Panel>() : collapsedSliderParent->component<Panel>();
    if (fade)
        fade->setAlpha(isCovered ? 0 : 1);
}

void SpinPanelTournaments::setButtons(bool isEnabled)
{
    // A spin starts where the player's buttons go off.
    if (!isEnabled && areButtonsEnabled)
        isClosingForSpin = true;
    areButtonsEnabled = isEnabled;
    for (const Ref<ImageButton>& button : buttonsToDisableDuringSpin)
        button->setClickable(isEnabled);
}

void SpinPanelTournaments::count(const std::string& kingdom) const
{
    StatsManager::Instance()->LogCount("tournaments", kingdom, "", "", "", "click", 1);
}

void SpinPanelTournaments::collapseClicked()
{
    count("expanded_view_open");
    isClosedForRoom = false;
    slidePanel(false);
}

void SpinPanelTournaments::expandClicked()
{
    count("expanded_view_close");
    isClosedForRoom = false;
    isClosingForSpin = false;
    slidePanel(true);
}

void SpinPanelTournaments::showTopThreeClicked()
{
    count("top_3_tab");
    isShowingMyRank = false;
    rankedElements->setActive(false);
    top3Elements->setActive(true);
    refreshPlayers();
}

void SpinPanelTournaments::showRankedClicked()
{
    count("player_tab");
    isShowingMyRank = true;
    rankedElements->setActive(true);
    top3Elements->setActive(false);
    refreshPlayers();
}

void SpinPanelTournaments::rulesClicked()
{
    count("rules");
    TournamentsRulesDialog::showDialog();
}

} // namespace casino
