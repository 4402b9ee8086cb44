/*
 * Runs the VIP dialog: an overview with the player's status and the VIP games, and a benefits page
 * that grows out of it and scrolls through one panel per level. showDialog queues the dialog with
 * two flags, which init reads back from dialogArgs. The move between overview and benefits goes
 * through tweenBenefits, started by showDetails or returnClicked. Opening the dialog switches the
 * music, and close picks the track to go back to.
 */
#include "store/vip/VIPDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/friends/FacebookFriendInfo.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPDialogGamePanel.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLobby.h"
#include "ui/touch/TouchInput.h"

namespace casino {

REGISTER_COMPONENT(VIPDialog, DialogBase);

namespace {

// Music that plays while the dialog is open.
constexpr const char* MUSIC_KEY = "idleHighLimitLobby";
constexpr float MUSIC_FADEOUT = 2;

} // namespace

void VIPDialog::describe(Description<VIPDialog>& type)
{
    type.field("titleLabel", &VIPDialog::titleLabel)
        .field("introducingParent", &VIPDialog::introducingParent)
        .field("earlyAccessPanel", &VIPDialog::earlyAccessPanel)
        .field("gamePanelTemplate", &VIPDialog::gamePanelTemplate)
        .field("friendInfo", &VIPDialog::friendInfo)
        .field("statusLabel", &VIPDialog::statusLabel)
        .field("pointsLabel", &VIPDialog::pointsLabel)
        .field("visitVIPRoomButton", &VIPDialog::visitVIPRoomButton)
        .field("playerInfoTextSizer", &VIPDialog::playerInfoTextSizer)
        .field("overviewParent", &VIPDialog::overviewParent)
        .field("benefitsParent", &VIPDialog::benefitsParent)
        .field("benefitsPageScroller", &VIPDialog::benefitsPageScroller)
        .field("returnButton", &VIPDialog::returnButton)
        .field("VIPGames4", &VIPDialog::VIPGames4)
        .field("VIPGames4Grid", &VIPDialog::VIPGames4Grid)
        .field("VIPGames5", &VIPDialog::VIPGames5)
        .field("VIPGames5Grid", &VIPDialog::VIPGames5Grid)
        .field("linkedVIPBadge", &VIPDialog::linkedVIPBadge)
        .method("closeClicked", &VIPDialog::closeClicked)
        .method("visitClicked", &VIPDialog::visitClicked)
        .method("detailsClicked", &VIPDialog::detailsClicked)
        .method("returnClicked", &VIPDialog::returnClicked)
        .method("returnFinished", &VIPDialog::returnFinished)
        .method("goToHelpLink", &VIPDialog::goToHelpLink);
}

// The two flags are stored in the opposite order to the parameters: OPTION holds isIntro and
// OPTION1 the direct jump to the benefits. init must read them by the same keys.
void VIPDialog::showDialog(bool shouldGoDirectToStatusMode, bool isIntro)
{
    ToDoList::addDialog(TYPE_KEY, Dict::create(D::OPTION, isIntro, D::OPTION1, shouldGoDirectToStatusMode));
}

// Puts every count under the dialog's one counter name, with a value of 1.
void VIPDialog::count(const char* kingdom, const char* genus)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, kingdom, "", "", "", genus, 1);
}

// Prepares both pages before anything is shown. The scroller has to be set up before the direct
// jump near the end, because showDetails scrolls it.
void VIPDialog::init()
{
    const bool isIntro = dialogArgs->getWithDefault<bool>(D::OPTION, false);
    if (isIntro) {
        SafeSet::labelText(titleLabel, Localize::textUpper("vip_info_title_intro"));
    } else {
        // The template carries the introduction block, so an ordinary opening has to switch it
        // off.
        SafeSet::sceneObjectActive(introducingParent, false);
        SafeSet::labelText(titleLabel, Localize::textUpper("vip_info_title"));
    }
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<VIPLevel> level = VIPBenefitsPanel::findLevel(player->vipNewLevel, "VIPDialog");
    SafeSet::labelText(statusLabel, level ? Localize::text("vip_member_{0}", level->name) : std::string());
    SafeSet::labelText(pointsLabel, Localize::text("vip_points_{0}", CommonText::formatNumber(player->vipPoints)));
    // Hidden when the player is already in the VIP room, where the button would lead nowhere new.
    SafeSet::sceneObjectActive(visitVIPRoomButton, !VIPLobby::instance());

    placeGames();

    SafeSet::sceneObjectActive(overviewParent, true);
    // The benefits page is parked at its small starting pose and switched off, so that the first
    // opening tween begins from there. Its z is kept to preserve its depth.
    if (benefitsParent) {
        const Ref<Transform> page = benefitsParent->transform();
        page->setLocalPosition({BENEFITS_START_X, BENEFITS_START_Y, page->localPosition().z});
        page->setLocalScale({BENEFITS_START_SCALE, BENEFITS_START_SCALE, 1});
        benefitsParent->setActive(false);
    }
    // Levels count from 0, so the number of panels is the highest level plus one: a top level of 8
    // gives 9 panels, with indexes 0 to 8.
    if (benefitsPageScroller && VIPLevel::maxLevel)
        benefitsPageScroller->init(VIPLevel::maxLevel->levelNumber + 1, {this, &VIPDialog::createBenefitsPanel});

    // An anonymous player has no name to show, so the name text is hidden and the remaining player
    // text moves to y 0.
    if (SlotsPlayer::isAnonymous()) {
        if (friendInfo)
            SafeSet::componentSceneObjectActive(friendInfo->nameSdfText, false);
        if (playerInfoTextSizer)
            CommonTransform::setY(playerInfoTextSizer, 0);
    } else if (friendInfo) {
        friendInfo->setMember(player->socialMember);
    }
    // Opened straight on the benefits, the dialog offers no return button, and the page appears
    // without its tween.
    if (dialogArgs->getWithDefault<bool>(D::OPTION1, false)) {
        SafeSet::sceneObjectActive(returnButton, false);
        showDetails(true);
    }
    SafeSet::sceneObjectActive(linkedVIPBadge, LinkedVipProgram::isEligible());

    Audio::play("minimenuopen0");
    Audio::switchMusicKeyImmediate(MUSIC_KEY, MUSIC_FADEOUT);
    count("vip_overview", "view");
}

// Lays the VIP games out in one of two grids by copying a template panel, then centres the row.
void VIPDialog::placeGames()
{
    List<Shared<LobbyGame>> games = VIPLevel::allGames;
    // The first entry gets no panel and is dropped before the count, so the layout depends only on
    // the games that remain.
    if (!games.empty())
        games.removeAt(0);
    const bool isWide = games.count() >= WIDE_LAYOUT_GAMES;
    SafeSet::sceneObjectActive(VIPGames4, !isWide);
    SafeSet::sceneObjectActive(VIPGames5, isWide);
    // Only the narrow layout fills the separate early access panel.
    if (!isWide && earlyAccessPanel)
        earlyAccessPanel->setGame(LobbyGame::vipEarlyAccessGame);
    const Ref<Grid> grid = isWide ? VIPGames5Grid : VIPGames4Grid;
    // Both are needed from here on; by now the right layout is already visible.
    if (!grid || !gamePanelTemplate)
        return;

    int placed = 0;
    for (const Shared<LobbyGame>& game : games) {
        // The row stops at the grid's line length, so 6 games with a limit of 4 give 4 panels. A
        // limit of 0 or less means no limit.
        if (grid->maxPerLine > 0 && placed >= grid->maxPerLine)
            break;
        const Ref<SceneObject> panel = instantiate(gamePanelTemplate, grid->transform());
        // The copy gets a new parent, so its scale and local position are set explicitly instead
        // of relying on what it inherits.
        panel->transform()->setLocalScale({1, 1, 1});
        panel->transform()->setLocalPosition(gamePanelTemplate->transform()->localPosition());
        // A null game still gets a panel, named with level 0 and no title, and takes up a place in
        // the row.
        panel->setName(formatText(
            "{0} {1}", game && game->vipLevel ? game->vipLevel->levelNumber : 0, game ? game->name : std::string()));
        panel->setActive(true);
        if (const Ref<VIPDialogGamePanel> gamePanel = panel->component<VIPDialogGamePanel>())
            gamePanel->setGame(game);
        ++placed;
    }
    // Hidden only after the loop, once all copies are made, so that the template does not appear
    // as an extra game.
    gamePanelTemplate->setActive(false);
    grid->reposition();
    // Shifts the grid left by half the distance between the first and last cells. Four panels in
    // cells 200 wide give 3 * 200 * -0.5 = -300.
    CommonTransform::setX(grid->transform(), static_cast<float>(placed - 1) * grid->cellWidth * -0.5f);
}

void VIPDialog::update()
{
    // Swipes count only while the benefits page is on. A swipe to the left moves towards higher
    // levels, and left wins if both flags are set.
    if (benefitsParent && benefitsParent->isActiveSelf()) {
        if (TouchInput::didSwipeLeft)
            scrollBySwipe(true);
        else if (TouchInput::didSwipeRight)
            scrollBySwipe(false);
    }
    AndroidUtil::checkBackButton(GenericDelegate{this, &VIPDialog::closeClicked}, TRACK_COUNTER, "vip");
}

void VIPDialog::scrollBySwipe(bool isTowardsEnd)
{
    if (!benefitsPageScroller)
        return;
    // Positions run from 0 to one less than the panel count; a swipe to the right at 0 is ignored,
    // just like one past the end.
    const int position = benefitsPageScroller->scrollPos();
    // The last panel is the end: a swipe there must not ask for one past it.
    if (isTowardsEnd && position < benefitsPageScroller->totalPanels() - 1)
        benefitsPageScroller->setScrollPos(position + 1);
    else if (!isTowardsEnd && position > 0)
        benefitsPageScroller->setScrollPos(position - 1);
}

void VIPDialog::close()
{
    count("vip_overview", "close");
    // The lobby track also serves when there is no current game, since there is then no reel music
    // to return to.
    if (GameState::isMainLobby() || !GameState::game())
        MainLobby::playLobbyMusic();
    else
        Audio::switchMusicKeyImmediate(Audio::tryConvertSoundKeyToMappedValue("reelspin_base"), MUSIC_FADEOUT);
}

void VIPDialog::closeClicked()
{
    Dialog::close(this);
}

void VIPDialog::visitClicked()
{
    // The dialog is closed before the lobby change is requested.
    Dialog::close(this);
    LobbyLoader::returnToVIPFromDialog(false);
}

void VIPDialog::returnClicked()
{
    startRoutine(tweenBenefits(false, false));
}

// Switches the benefits page off; tweenBenefits calls it once the closing move is over.
void VIPDialog::returnFinished()
{
    SafeSet::sceneObjectActive(benefitsParent, false);
}

void VIPDialog::goToHelpLink()
{
    LinkedVipProgram::openHelpUrl();
}

void VIPDialog::showDetails(bool isInstant)
{
    // Switched on before the tween starts, so that the growth is visible.
    SafeSet::sceneObjectActive(benefitsParent, true);
    // The player's level number serves directly as the scroll position, because panel indexes are
    // level numbers.
    if (benefitsPageScroller)
        benefitsPageScroller->setScrollPosQuietly(SlotsPlayer::instance()->vipNewLevel);
    startRoutine(tweenBenefits(true, isInstant));
}

// Moves the benefits page between its small starting pose and full size at the origin, in either
// direction. The caller has to start it as a routine.
Routine VIPDialog::tweenBenefits(bool isShowing, bool isInstant)
{
    if (benefitsParent) {
        const Ref<Transform> page = benefitsParent->transform();
        const float z = page->localPosition().z;
        const Vec3 position = isShowing ? Vec3{0, 0, z} : Vec3{BENEFITS_START_X, BENEFITS_START_Y, z};
        const float scale = isShowing ? 1 : BENEFITS_START_SCALE;
        // The instant form sets the end pose directly and has nothing to wait for.
        if (isInstant) {
            page->setLocalPosition(position);
            page->setLocalScale({scale, scale, 1});
        } else {
            const TweenOptions options{.time = BENEFITS_TRANSITION_TIME, .ease = Ease::Linear, .local = true};
            Tween::moveTo(benefitsParent, Axes(position), options);
            Tween::scaleTo(benefitsParent, Axes(scale, scale, 1), options);
            // Waits as long as the tweens last; without this, a closing page would be switched off
            // before it had shrunk.
            co_yield WaitSeconds{BENEFITS_TRANSITION_TIME};
        }
    }
    if (!isShowing)
        returnFinished();
    // Counted after the move and even without a benefits page, as "view" on opening and "close" on
    // return.
    count("vip_benefit", isShowing ? "view" : "close");
}

// The scroller's callback for each panel. The index is passed on as the level number, and a panel
// without the benefits component is left as it is.
void VIPDialog::createBenefitsPanel(Ref<SceneObject> panel, int index)
{
    if (const Ref<VIPBenefitsPanel> benefits = panel ? panel->component<VIPBenefitsPanel>() : nullptr)
        benefits->setVIPLevel(index);
}

} // namespace casino
