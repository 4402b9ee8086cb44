/*
 * Shows the race's map with its stops, the player's and friends' pictures, a countdown and the
 * next reward, and offers a share page on leaving. init builds the board hidden; onFadeInComplete
 * then fades it in or, for a milestone, plays the token's flight first. When a reward dialog
 * finishes, reShowIfNecessary replaces the map with a fresh one. Static members carry state
 * between dialogs: current is the map in use, and milestoneCredits is the amount that the share
 * page reports.
 */
#include "features/quests/RaceToRichesMapDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/CommonRenderer.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/promotions/MOTDFramework.h"
#include "features/quests/Quest.h"
#include "features/quests/QuestReward.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMapNode.h"
#include "media/text/Localize.h"
#include "media/text/effects/SdfTextFader.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/throbs/Throbamatic.h"
#include "ui/touch/SwipeArea.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <map>

namespace casino {

REGISTER_COMPONENT(RaceToRichesMapDialog, DialogBase);
REGISTER_RESET(RaceToRichesMapDialog);

namespace {

constexpr int secondsPerDay = 86400;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerMinute = 60;

void countMap(const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount("dialog", "collectible", "progression_map", "", family, genus, 1);
}

} // namespace

void RaceToRichesMapDialog::describe(Description<RaceToRichesMapDialog>& type)
{
    type.field("closeButton", &RaceToRichesMapDialog::closeButton)
        .field("mainContent", &RaceToRichesMapDialog::mainContent)
        .field("mapPanel", &RaceToRichesMapDialog::mapPanel)
        .field("mapRenderer", &RaceToRichesMapDialog::mapRenderer)
        .field("shareBackgroundRenderer", &RaceToRichesMapDialog::shareBackgroundRenderer)
        .field("mapSdfTextFader", &RaceToRichesMapDialog::mapSdfTextFader)
        .field("mapSizer", &RaceToRichesMapDialog::mapSizer)
        .field("swipeArea", &RaceToRichesMapDialog::swipeArea)
        .field("sampleNode", &RaceToRichesMapDialog::sampleNode)
        .field("nodeParents", &RaceToRichesMapDialog::nodeParents)
        .field("nodes", &RaceToRichesMapDialog::nodes)
        .field("playerIcon", &RaceToRichesMapDialog::playerIcon)
        .field("overlayPanel", &RaceToRichesMapDialog::overlayPanel)
        .field("tokenBlueGlow", &RaceToRichesMapDialog::tokenBlueGlow)
        .field("token", &RaceToRichesMapDialog::token)
        .field("tokenParticles", &RaceToRichesMapDialog::tokenParticles)
        .field("tokenLandParticles", &RaceToRichesMapDialog::tokenLandParticles)
        .field("timeRemainingDaysAmount", &RaceToRichesMapDialog::timeRemainingDaysAmount)
        .field("timeRemainingDaysWord", &RaceToRichesMapDialog::timeRemainingDaysWord)
        .field("timeRemainingHoursAmount", &RaceToRichesMapDialog::timeRemainingHoursAmount)
        .field("timeRemainingHoursWord", &RaceToRichesMapDialog::timeRemainingHoursWord)
        .field("timeRemainingMinutesAmount", &RaceToRichesMapDialog::timeRemainingMinutesAmount)
        .field("timeRemainingMinutesWord", &RaceToRichesMapDialog::timeRemainingMinutesWord)
        .field("nextRewardCredits", &RaceToRichesMapDialog::nextRewardCredits)
        .field("nextRewardCreditsAmountLabel", &RaceToRichesMapDialog::nextRewardCreditsAmountLabel)
        .field("nextRewardDailyDouble", &RaceToRichesMapDialog::nextRewardDailyDouble)
        .field("nextRewardPersonalPayout", &RaceToRichesMapDialog::nextRewardPersonalPayout)
        .field("nextRewardMysteryGift", &RaceToRichesMapDialog::nextRewardMysteryGift)
        .field("nextRewardVault", &RaceToRichesMapDialog::nextRewardVault)
        .field("nextRewardNone", &RaceToRichesMapDialog::nextRewardNone)
        .field("coinFlyTemplate", &RaceToRichesMapDialog::coinFlyTemplate)
        .field("milestoneRewardAnimator", &RaceToRichesMapDialog::milestoneRewardAnimator)
        .field("milestoneRewardLabel", &RaceToRichesMapDialog::milestoneRewardLabel)
        .field("personalPayoutAnimator", &RaceToRichesMapDialog::personalPayoutAnimator)
        .field("personalPayoutWinAmountLabel", &RaceToRichesMapDialog::personalPayoutWinAmountLabel)
        .field("shareParent", &RaceToRichesMapDialog::shareParent)
        .field("shareCloseButton", &RaceToRichesMapDialog::shareCloseButton)
        .field("shareMessage", &RaceToRichesMapDialog::shareMessage)
        .field("shareTokensLabel", &RaceToRichesMapDialog::shareTokensLabel)
        .field("shareCreditsLabel", &RaceToRichesMapDialog::shareCreditsLabel)
        .field("friendInfo", &RaceToRichesMapDialog::friendInfo)
        .field("playerPositionOffsets", &RaceToRichesMapDialog::playerPositionOffsets)
        .method("closeClicked", &RaceToRichesMapDialog::closeClicked)
        .method("shareClicked", &RaceToRichesMapDialog::shareClicked)
        .method("shareCloseClicked", &RaceToRichesMapDialog::shareCloseClicked)
        .method("setTokenAlpha", &RaceToRichesMapDialog::setTokenAlpha)
        .method("setTokenBlueGlowAlpha", &RaceToRichesMapDialog::setTokenBlueGlowAlpha)
        .method("setMainContentAlpha", &RaceToRichesMapDialog::setMainContentAlpha)
        .method("completeCoinFly", &RaceToRichesMapDialog::completeCoinFly);
}

// These members outlive a single dialog, so they are cleared here and not in close.
void RaceToRichesMapDialog::resetStaticClassData()
{
    current = nullptr;
    milestoneCredits = 0;
    shouldRestartGameMusic = false;
    isClaimingDailyBonus = false;
}

// Gives null when no dialog is registered for the current theme; showDialog then does nothing.
Shared<DialogType> RaceToRichesMapDialog::getDialogType()
{
    const std::string key = formatText(DIALOG_TYPE_FORMAT, RaceToRiches::themeKey);
    return DialogType::exists(key) ? DialogType::find(key) : nullptr;
}

void RaceToRichesMapDialog::showDialog(const Shared<JSON>& milestone, bool shouldShowShare, const std::string& motdKey)
{
    const Shared<DialogType> type = getDialogType();
    if (!type)
        return;
    const bool hasMilestone = static_cast<bool>(milestone);
    // A milestone also turns on the share option and asks for the dialog at once. Without one,
    // sharing depends on the caller's flag.
    const Shared<Dict> args = Dict::create(D::CUSTOM_INPUT, milestone, D::OPTION, shouldShowShare || hasMilestone,
        D::SHOW_IMMEDIATELY, hasMilestone, D::MOTD_KEY, motdKey);
    // A milestone is paid on the map, as the server has already paid it: without its picture the map still shows,
    // or the player would never see the reward, nor have it on the balance shown.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        type->keyName(), formatText(MAP_PATH_FORMAT, RaceToRiches::themeName), args, !hasMilestone, false);
}

Routine RaceToRichesMapDialog::reShowIfNecessary(int64_t winnings)
{
    // The reward dialog that runs this closes as it waits, so the work goes on where no dialog can end it. Not even
    // by waiting for it: a dialog that closes at once, as on a slow device, would take the work down with it.
    RoutineRunner::instance()->StartCoroutine(reopenMap(winnings));
    co_return;
}

Routine RaceToRichesMapDialog::reopenMap(int64_t winnings)
{
    // With no map open there is nothing to replace, and none is opened.
    if (!current)
        co_return;
    // Its close hands `current` to a map still open below it, if there is one.
    const auto* const closing = current.get();
    Dialog::close(Ref<DialogBase>(&*current));
    // The close takes effect later, when close() moves current on. Opening the new map before that
    // would leave two of them competing for current.
    while (current.get() == closing)
        co_yield nextFrame;
    // A reward without credits keeps the amount from before.
    if (winnings > 0)
        milestoneCredits = winnings;
    // The fresh map has no milestone, so nothing is paid again, but its share page is enabled.
    showDialog(nullptr, true, "");
}

void RaceToRichesMapDialog::init()
{
    current = Held<RaceToRichesMapDialog>(this);
    const Shared<SocialMember> me = SlotsPlayer::instance()->socialMember;
    playerIcon->setMember(me);
    // The player's own picture comes first and friends are added below. setMainContentAlpha fades
    // whatever is in this list.
    playerInfos = {playerIcon};

    tokenPositioner = token->transform()->parent();
    // Asking for the material gives the token its own copy, so that its fade touches no other object.
    if (const Ref<Renderer> tokenRenderer = token->component<Renderer>())
        tokenRenderer->material();

    // The board's size, from which validateMapZoomPosition works out how far the map may be moved.
    mapWidth = mapRenderer->transform()->localScale().x;
    mapHeight = mapRenderer->transform()->localScale().y;
    mapZ = mapSizer->transform()->localPosition().z;

    overlayPanel->sceneObject()->setActive(false);
    overlayPanel->transform()->parent()->sceneObject()->setActive(true);
    shareParent->setActive(false);
    // Without its picture the map shows its stops on the plain frame rather than on a white board.
    if (!downloadedTextureToRenderer(mapRenderer, 0) && mapRenderer)
        mapRenderer->sceneObject()->setActive(false);
    // The content stays off and transparent until fadeInMainContent, so that a token flight can
    // play before the map is seen.
    mainContent->sceneObject()->setActive(false);
    setMainContentAlpha(0);

    // The milestone's inventory is the number of the stop that was reached. Zero or no milestone
    // means that the map is only being viewed.
    if (const auto milestone = dialogArgs->get<Shared<JSON>>(D::CUSTOM_INPUT))
        newMilestone = milestone->getInt("inventory");
    if (newMilestone > 0) {
        // Also tells update() that the map may not be closed yet, by timeout or by the back
        // button.
        closeButton->setEnabled(false);
        if (const Shared<QuestReward> reward = QuestReward::find(newMilestone))
            rewardType = reward->type;
        else
            logError(formatText("RaceToRichesMapDialog: Could not find QuestReward for milestone {0}", newMilestone));
        // Must come before the reads below, which take this stop's figures from Quest. The dialog
        // keeps its own references to them, because Quest may move on to the next stop while this
        // one is still playing.
        RaceToRiches::recallStop(newMilestone);
        stopReward = Quest::reward;
        stopOutcome = Quest::rewardOutcome;
        milestoneCredits = stopCredits = stopReward ? stopReward->getLong("credits") : 0;
    }
    setNextRewardDisplay();

    mapSizer->transform()->setLocalScale({SCALE_AT_ZOOM_OUT, SCALE_AT_ZOOM_OUT, 1});
    mapSizer->transform()->setLocalPosition(Vec3::zero());
    // Grown to match the parents but never shrunk, so that each index used in the loop below
    // exists.
    nodes.resize(std::max(nodes.count(), nodeParents.count()));
    // Stop 0 is the start and gets no copy of the sample. placePlayerIconAtNode still reads
    // nodes[0], so that entry has to come from the template.
    for (int m = 1; m < nodeParents.count(); ++m) {
        const Ref<RaceToRichesMapNode> node =
            platform::Widgets::addChild(nodeParents[m]->sceneObject(), sampleNode->sceneObject())
                ->component<RaceToRichesMapNode>();
        node->transform()->setLocalPosition(Vec3::zero());
        node->transform()->setLocalScale(Vec3::one());
        // A stop without a known reward keeps its node, so that pictures can stand on it, but gets
        // no icon, number or connector.
        if (const Shared<QuestReward> reward = QuestReward::find(m)) {
            node->setIcon(reward->type);
            node->setNumberLabel(m);
            // Joins the stop to the one before it; this is the other reason why the loop starts at
            // 1.
            node->setConnector(nodeParents[m - 1]->localPosition());
        }
        nodes[m] = node;
    }
    // Destroyed after the loop, as each node is copied from it.
    destroy(sampleNode->sceneObject());

    // Marks the stops already reached, from the first up to the player's own.
    const int reached = nodeOf(SlotsPlayer::instance()->questCollectibles);
    for (int m = 1; m <= reached; ++m)
        nodes[m]->setHighlighted();

    playerThrobber = makeShared<Throbamatic>(this, playerIcon->sceneObject(), 0.0f, 1.5f, 1.0f);
    placePlayerIconAtNode(playerIcon->sceneObject(), SlotsPlayer::instance()->questCollectibles, true, 0);

    // Counts the pictures on each stop, and the count is also the next free offset. The player
    // already holds offset 0, so with the player on stop 4 the first friend there gets offset 1,
    // while the first friend on stop 5 gets offset 0.
    std::map<int, int> picturesOnNode{{reached, 1}};
    for (const Shared<SocialMember>& friendMember : SocialMember::friendPlayers) {
        const int node = nodeOf(friendMember->questCollectibles);
        int& count = picturesOnNode[node];
        // Friends without tokens are left out, as are those on a stop whose offsets are all taken.
        if (friendMember->questCollectibles < 1 || count >= playerPositionOffsets.count())
            continue;
        const Ref<FacebookFriendInfo> picture =
            platform::Widgets::addChild(playerIcon->transform()->parent()->sceneObject(), playerIcon->sceneObject())
                ->component<FacebookFriendInfo>();
        picture->setMember(friendMember);
        // A friend's picture is a copy of the player's: the tag that tells the player which one is theirs stays theirs.
        if (const Ref<SceneObject> tag = picture->sceneObject()->find("You"))
            tag->setActive(false);
        placePlayerIconAtNode(picture->sceneObject(), friendMember->questCollectibles, true, count);
        ++count;
        playerInfos.push_back(picture);
    }

    // The share page needs both a Facebook user and the option from showDialog.
    shouldShowShare = SlotsPlayer::isFacebookUser() && dialogArgs->get<bool>(D::OPTION);
    MOTDFramework::markMotdSeen(dialogArgs);
    countMap("view", "view");
}

void RaceToRichesMapDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Viewing goes straight to the map. A milestone plays its token first, with the close button
    // still disabled.
    if (newMilestone < 1)
        fadeInMainContent();
    else
        StartCoroutine(playTokenAnimation());
}

// Maps a token count to a node index that exists. With 15 nodes a count of 20 gives 14 and a
// negative one gives 0. With no nodes it gives 0 as well, which is then not a valid index.
int RaceToRichesMapDialog::nodeOf(int tokenCount) const
{
    return std::clamp(tokenCount, 0, std::max(0, nodes.count() - 1));
}

void RaceToRichesMapDialog::placePlayerIconAtNode(
    const Ref<SceneObject>& go, int nodeNo, bool isImmediate, int offsetIndex)
{
    // A node sits at the origin of its parent, so its place on the map is the parent's position.
    const Vec3 anchor = nodes[nodeOf(nodeNo)]->transform()->parent()->localPosition();
    const Vec3 offset = playerPositionOffsets[offsetIndex]->localPosition();
    // Each offset has its own depth, so that pictures sharing a stop keep a fixed order: offset 0
    // lies at -50, offset 1 at -48 and offset 3 at -44.
    const Vec3 target{anchor.x + offset.x, anchor.y + offset.y, 2.0f * offsetIndex - 50};
    if (isImmediate)
        go->transform()->setLocalPosition(target);
    else
        Tween::moveTo(go, target, {.time = 3.0f, .ease = Ease::InOutQuad, .local = true});
}

// Shows the reward of the stop after the player's. Everything is switched off first, so at most
// one object is on afterwards; a type missing from the table leaves them all off.
void RaceToRichesMapDialog::setNextRewardDisplay()
{
    SafeSet::sceneObjectListActive({nextRewardCredits, nextRewardDailyDouble, nextRewardPersonalPayout,
                                       nextRewardMysteryGift, nextRewardVault, nextRewardNone},
        false);
    const Shared<QuestReward> next = QuestReward::find(SlotsPlayer::instance()->questCollectibles + 1);
    // No reward beyond the current count means that the player has reached the end.
    if (!next) {
        nextRewardNone->setActive(true);
        return;
    }
    const std::pair<const char*, Ref<SceneObject>> shown[] = {{"avg_wager_reward", nextRewardCredits},
        {"daily_bonus", nextRewardDailyDouble}, {"coin_reward", nextRewardPersonalPayout},
        {"mystery_gift", nextRewardMysteryGift}, {"mini_game", nextRewardVault}};
    for (const auto& [type, object] : shown) {
        if (next->type == type)
            object->setActive(true);
    }
}

void RaceToRichesMapDialog::fadeInMainContent()
{
    // Switched on at the zero alpha that init set, so that the content does not flash before the
    // tween's first step.
    mainContent->sceneObject()->setActive(true);
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &RaceToRichesMapDialog::setMainContentAlpha}, {.time = 0.5f});
}

// Sets one alpha on the panels, the board, its text and the pictures, which do not share a common
// fade.
void RaceToRichesMapDialog::setMainContentAlpha(float alpha)
{
    const Ref<Renderer> map = mapRenderer;
    // The tween calls this repeatedly, and a call that finds a part missing changes nothing rather
    // than fading half of the map.
    if (!mainContent || !mapPanel || !map || !map->sharedMaterial() || !mapSdfTextFader)
        return;
    mainContent->setAlpha(alpha);
    mapPanel->setAlpha(alpha);
    CommonRenderer::alphaRenderer(map, alpha);
    mapSdfTextFader->alpha = alpha;
    for (const Ref<FacebookFriendInfo>& info : playerInfos) {
        if (!info || !info->borderSprite)
            continue;
        info->borderSprite->setAlpha(alpha);
        if (info->image)
            CommonRenderer::alphaRenderer(info->image, alpha);
    }
}

// Logs the first missing part by name and stops there, so there is one message per call.
bool RaceToRichesMapDialog::isFrameworkMissingParts() const
{
    // The whole list is evaluated before the loop looks at it, so the check on the button's scene
    // object has to guard against a null button itself.
    const std::initializer_list<std::pair<bool, const char*>> checks = {
        {static_cast<bool>(Dialog::instance()), "Dialog.instance"},
        {static_cast<bool>(playerThrobber), "playerThrobber"},
        {static_cast<bool>(shareMessage), "shareMessage"},
        {static_cast<bool>(closeButton), "closeButton"},
        {closeButton && closeButton->sceneObject(), "closeButton.sceneObject"},
        {static_cast<bool>(shareCloseButton), "shareCloseButton"},
    };
    for (const auto& [present, name] : checks) {
        if (!present) {
            logError(formatText("RaceToRichesMapDialog: {0} is null?!", name));
            return true;
        }
    }
    return false;
}

void RaceToRichesMapDialog::update()
{
    // The parts are checked first: the rest of this condition and of the method uses them without
    // asking again.
    if (isFrameworkMissingParts() || Dialog::instance()->isClosing)
        return;
    playerThrobber->update();
    // Typing a message counts as activity and holds off the automatic close.
    if (shareMessage->isSelected())
        resetIdle();
    // An enabled close button stands for the map page, and an active share button for the share
    // page. Idle time and the back button act on whichever page is up. While a milestone plays,
    // the disabled button keeps the map page from closing.
    if (closeButton->isEnabled()) {
        if (shouldAutoClose())
            closeClicked();
        else
            AndroidUtil::checkBackButton(GenericDelegate{this, &RaceToRichesMapDialog::closeClicked});
    } else if (shareCloseButton->isActive()) {
        if (shouldAutoClose())
            shareCloseClicked();
        else
            AndroidUtil::checkBackButton(GenericDelegate{this, &RaceToRichesMapDialog::shareCloseClicked});
    }
    updateTimeRemaining();
    updateSwipeToDrag();
}

void RaceToRichesMapDialog::updateTimeRemaining()
{
    if (!mainContent->sceneObject()->isActiveSelf() || dialogBaseHasBeenClosed)
        return;
    // The race can end while its map is open. The map then closes, unless a dialog is just opening
    // or closing, in which case a later update tries again.
    if (!Quest::isReady()) {
        if (!Dialog::instance()->isOpening && !Dialog::instance()->isClosing)
            closeAndPlayGameMusic();
        return;
    }
    // Split into whole units, with the seconds dropped. 93784 seconds are 1 day with 7384 left, of
    // which 2 are hours, and the last 184 seconds give 3 minutes. Clamping at zero keeps a timer
    // that has run out from showing negative amounts.
    const int left = std::max(0, Quest::activeQuest->timer->timeRemaining());
    setTimeRemainingLabels(timeRemainingDaysAmount, timeRemainingDaysWord, left / secondsPerDay, "day_abbreviation",
        "day_abbreviation_plural");
    setTimeRemainingLabels(timeRemainingHoursAmount, timeRemainingHoursWord, left % secondsPerDay / secondsPerHour,
        "hour_abbreviation", "hour_abbreviation_plural");
    setTimeRemainingLabels(timeRemainingMinutesAmount, timeRemainingMinutesWord,
        left % secondsPerHour / secondsPerMinute, "minute_abbreviation", "minute_abbreviation_plural");
}

void RaceToRichesMapDialog::setTimeRemainingLabels(const Ref<RichText>& amountLabel, const Ref<RichText>& wordLabel,
    int amount, const std::string& singularLocKey, const std::string& pluralLocKey)
{
    amountLabel->setText(CommonText::formatNumber(amount));
    // Only an amount of exactly 1 takes the singular word; 0 takes the plural.
    wordLabel->setText(Localize::textUpper(amount == 1 ? singularLocKey : pluralLocKey));
}

bool RaceToRichesMapDialog::isMapZoomedIn() const
{
    // An exact comparison, so during the zoom tween the map counts as neither zoomed in nor zoomed
    // out, and dragging is not possible until the tween has landed.
    return mapSizer->transform()->localScale().x == SCALE_AT_ZOOM_IN;
}

bool RaceToRichesMapDialog::isMapZoomedOut() const
{
    return mapSizer->transform()->localScale().x == SCALE_AT_ZOOM_OUT;
}

void RaceToRichesMapDialog::zoom(Vec3 focusPosition)
{
    const TweenOptions options{.time = ZOOM_TIME, .ease = Ease::InOutQuad, .local = true};
    // The board moves against the focus point to bring it towards the middle: a focus of (300,
    // -100) asks for (-300, 100), which is then held within the limits. The z given here is
    // replaced by mapZ.
    Tween::moveTo(mapSizer, validateMapZoomPosition({-focusPosition.x, -focusPosition.y, focusPosition.z}), options);
    // Shares its options with the move, so that both end together.
    Tween::scaleTo(mapSizer, Axes::xy(SCALE_AT_ZOOM_IN, SCALE_AT_ZOOM_IN), options);
}

void RaceToRichesMapDialog::unzoom()
{
    const TweenOptions options{.time = ZOOM_TIME, .ease = Ease::InOutQuad, .local = true};
    Tween::moveTo(mapSizer, Vec3::zero(), options);
    Tween::scaleTo(mapSizer, Axes::xy(SCALE_AT_ZOOM_OUT, SCALE_AT_ZOOM_OUT), options);
}

// Keeps the board's edges from being pulled inside the visible area. A board 2000 wide behind an
// area of 1200 may move 400 either way, so an x of 550 becomes 400.
Vec3 RaceToRichesMapDialog::validateMapZoomPosition(Vec3 position) const
{
    const Vec3 area = swipeArea->transform()->localScale();
    const float xLimit = std::abs(mapWidth - area.x) / 2;
    const float yLimit = std::abs(mapHeight - area.y) / 2;
    return {std::clamp(position.x, -xLimit, xLimit), std::clamp(position.y, -yLimit, yLimit), mapZ};
}

void RaceToRichesMapDialog::updateSwipeToDrag()
{
    if (!isMapZoomedIn())
        return;
    if (!isDragging) {
        // Swipes that belong to another area do not move the map.
        if (TouchInput::isDragging && TouchInput::swipeArea == swipeArea) {
            isDragging = true;
            const Vec3 at = mapSizer->transform()->localPosition();
            // The board's position at the start of the drag. Later updates add the whole drag
            // distance to it instead of adding up small steps, so clamping at an edge does not
            // build up an error.
            downPos = {at.x, at.y};
        }
        return;
    }
    if (!TouchInput::isDragging) {
        isDragging = false;
        return;
    }
    // Converts screen pixels to the map's units: from x = 100, a drag of 60 pixels at a factor of
    // 2 leads to 130.
    const float factor = WidgetExt::pixelFactor();
    mapSizer->transform()->setLocalPosition(validateMapZoomPosition(
        {downPos.x + TouchInput::dragDistanceX() / factor, downPos.y + TouchInput::dragDistanceY() / factor, 0}));
    // Dragging also counts as activity.
    resetIdle();
}

void RaceToRichesMapDialog::closeClicked()
{
    // Disabled before anything else, so that update() does not call this again while the share
    // page is on its way.
    closeButton->setEnabled(false);
    countMap("close", "click");
    // When nobody is there to respond, the share page is passed over and the map closes directly.
    if (shouldAutoClose() || !shouldShowShare)
        closeAndPlayGameMusic();
    else
        StartCoroutine(showShare());
}

Routine RaceToRichesMapDialog::showShare()
{
    // Gives the share page a full idle period of its own.
    resetIdle();
    friendInfo->setMember(SlotsPlayer::instance()->socialMember);
    Tween::scaleTo(mainContent->sceneObject(), Vec3::zero(), {.time = 0.5f, .ease = Ease::InBack});
    // As long as the shrinking tween, so the content is switched off once it has vanished.
    co_yield RuxoWaitForSeconds(0.5f);

    mainContent->sceneObject()->setActive(false);
    // The amount comes from the milestone in init, or from the winnings that reopenMap stored for
    // this fresh map.
    shareCreditsLabel->setText(
        Localize::textUpper("credits_awarded_{0}", CreditsEconomy::convertCredits(milestoneCredits)));
    shareTokensLabel->setText(Localize::textUpper(
        "tokens_collected_{0}", CommonText::formatNumber(SlotsPlayer::instance()->questCollectibles)));
    // Made small before it is switched on, so that it grows into view instead of showing at full
    // size first.
    shareParent->transform()->setLocalScale(Vec3::one() * 0.1f);
    shareParent->setActive(true);
    co_yield nextFrame;

    Tween::scaleTo(shareParent, Vec3::one(), {.time = 0.5f, .ease = Ease::OutBack});
}

void RaceToRichesMapDialog::shareClicked()
{
    postAndClose();
}

void RaceToRichesMapDialog::postAndClose()
{
    // An untouched input still holds its prompt text, which must not be posted as the player's
    // words.
    const std::string message = shareMessage->text() == shareMessage->defaultText() ? "" : shareMessage->text();
    FacebookFeed::postQuestProgress(message);
    closeAndPlayGameMusic();
}

void RaceToRichesMapDialog::shareCloseClicked()
{
    // Takes the share page out of update()'s checks, so that it is not closed a second time.
    shareCloseButton->setActive(false);
    closeAndPlayGameMusic();
}

void RaceToRichesMapDialog::closeAndPlayGameMusic()
{
    // Stopped first, as the dialog is now on its way out.
    cancelAutoClose();
    Dialog::close(this);
    // The game's music resumes only if it was marked for restarting and a game is running. The
    // mark is cleared in either case, so that it does not carry over to a later map.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance(); game && shouldRestartGameMusic)
        game->playBgMusic();
    shouldRestartGameMusic = false;
}

void RaceToRichesMapDialog::close()
{
    // A map that leaves before its milestone was given (the race ended, or a reset) still owes it.
    finishUnplayedReward();
    // A newer map has already taken over current, and this one must not take it away.
    if (current.get() != this)
        return;
    current = nullptr;
    // Under autospins the next stop's map may have opened over this one and closed first; the map below, hidden while
    // its pick game or gift plays, is then the one that the game's end closes for a fresh one, or it would stay on.
    const Held<Dialog> stack = Dialog::instance();
    // Searches from the top of the stack down, so the nearest map below wins. Without a Dialog
    // instance the index starts at -1 and the loop is skipped, leaving current null.
    for (int i = stack ? stack->dialogStack.count() - 1 : -1; i >= 0; --i) {
        const Held<DialogBase>& dialog = stack->dialogStack[i];
        // This map may still be on the stack while it closes, so it must not pick itself.
        if (const auto below = dialog ? dialog.as<RaceToRichesMapDialog>() : nullptr; below && below.get() != this) {
            current = below;
            return;
        }
    }
}

} // namespace casino
