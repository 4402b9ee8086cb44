/*
 * Fills a card that awards a VIP level and holds its animation back until both game pictures are
 * settled. The init routine sets the texts, picks at most one newly opened game and one early
 * access game, requests their textures, arranges the boxes and then waits. Texture loads run on
 * the shared RoutineRunner and report to optionTextureLoaded, which raises gameIconCount, the
 * counter that init watches. Button presses arrive separately through continueClicked and
 * visitVIPClicked.
 */
#include "store/vip/VIPAwardAnimation.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLobby.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(VIPAwardAnimation, RuxoCoroutineBehaviour);

namespace {

/// Both game images report, loaded or not, before the card plays.
constexpr int GAME_ICON_REPORTS = 2;

} // namespace

void VIPAwardAnimation::describe(Description<VIPAwardAnimation>& type)
{
    // Every Ref member is bound here by name. The counter and the click delegate are left out
    // because running code sets them.
    type.field("animator", &VIPAwardAnimation::animator)
        .field("buttonLabel", &VIPAwardAnimation::buttonLabel)
        .field("cardParent", &VIPAwardAnimation::cardParent)
        .field("gameBoxesParent", &VIPAwardAnimation::gameBoxesParent)
        .field("earlyAccessParent", &VIPAwardAnimation::earlyAccessParent)
        .field("newGameParent", &VIPAwardAnimation::newGameParent)
        .field("vipIcon", &VIPAwardAnimation::vipIcon)
        .field("playerVIPIcon", &VIPAwardAnimation::playerVIPIcon)
        .field("facebookInfo", &VIPAwardAnimation::facebookInfo)
        .field("welcomeLabel", &VIPAwardAnimation::welcomeLabel)
        .field("transferLabel", &VIPAwardAnimation::transferLabel)
        .field("awardedLabel", &VIPAwardAnimation::awardedLabel)
        .field("transferManualActive", &VIPAwardAnimation::transferManualActive)
        .field("awardedManualActive", &VIPAwardAnimation::awardedManualActive)
        .field("benefitsManualActive", &VIPAwardAnimation::benefitsManualActive)
        .field("visitVIPButtonManualActive", &VIPAwardAnimation::visitVIPButtonManualActive)
        .field("earlyAccessRenderer", &VIPAwardAnimation::earlyAccessRenderer)
        .field("newGameRenderer", &VIPAwardAnimation::newGameRenderer)
        .field("benefitsBox", &VIPAwardAnimation::benefitsBox)
        .field("extraPurchasesLabel", &VIPAwardAnimation::extraPurchasesLabel)
        .field("extraDailyBonusLabel", &VIPAwardAnimation::extraDailyBonusLabel)
        .field("extraFromGiftsLabel", &VIPAwardAnimation::extraFromGiftsLabel)
        .field("extraSentLabel", &VIPAwardAnimation::extraSentLabel)
        .method("continueClicked", &VIPAwardAnimation::continueClicked)
        .method("visitVIPClicked", &VIPAwardAnimation::visitVIPClicked);
}

// The level must not be null, since its name and game list are read without a check. The widgets
// may be missing: they are tested here or handed to SafeSet.
Routine VIPAwardAnimation::init(
    Shared<VIPLevel> level, bool isFromIntro, bool isFirstTime, GenericDelegate clickFunction)
{
    // Stored before the first yield, so a press on the button finds the delegate while the
    // pictures are still loading.
    this->clickFunction = clickFunction;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (facebookInfo && player)
        facebookInfo->setMember(player->socialMember);
    if (vipIcon)
        vipIcon->setLevel(level);
    if (playerVIPIcon)
        playerVIPIcon->setLevel(level);
    bool showVisitButton = true;

    const bool isAnonymous = SlotsPlayer::isAnonymous();
    // Stays empty when there is no player or no social member, so the name is never read through a
    // null pointer.
    const std::string firstName = player && player->socialMember ? player->socialMember->firstName : "";
    if (isFirstTime)
        SafeSet::labelText(welcomeLabel,
            isAnonymous ? Localize::textUpper("welcome") : Localize::textUpper("vip_name_header_{0}", firstName));
    else
        SafeSet::labelText(welcomeLabel,
            isAnonymous ? Localize::textUpper("congratulations_ex")
                        : Localize::textUpper("congratulations_{0}", firstName));

    // The two modes use different blocks of the same card: the intro keeps the transfer text and
    // hides the award, benefits and visit blocks, while an ordinary award hides only the transfer
    // block at first.
    if (isFromIntro) {
        SafeSet::labelText(buttonLabel, Localize::textUpper("continue"));
        SafeSet::labelText(transferLabel, Localize::textUpper("vip_welcome_description_{0}", level->name));
        SafeSet::sceneObjectActive(awardedManualActive, false);
        SafeSet::sceneObjectActive(benefitsManualActive, false);
        // showVisitButton stays true in this branch, but layOutGames only ever hides the button,
        // so it remains hidden.
        SafeSet::sceneObjectActive(visitVIPButtonManualActive, false);
    } else {
        SafeSet::labelText(buttonLabel, Localize::textUpper("ok"));
        SafeSet::labelText(awardedLabel, Localize::textUpper("vip_awarded_description_{0}", level->name));
        SafeSet::sceneObjectActive(transferManualActive, false);
        // Turns a bonus of 15 into the number that fills the "plus" percent text; the four bonus
        // labels share it.
        const auto percent = [](int value) {
            return Localize::text("plus_{0}_percent", CommonText::formatNumber(value));
        };
        SafeSet::labelText(extraPurchasesLabel, percent(level->purchaseBonusPct));
        SafeSet::labelText(extraDailyBonusLabel, percent(level->dailyBonusPct));
        SafeSet::labelText(extraFromGiftsLabel, percent(level->receiveGiftBonusPct));
        SafeSet::labelText(extraSentLabel, percent(level->sendGiftBonusPct));
        if (level->levelNumber == 0)
            SafeSet::sceneObjectActive(benefitsManualActive, false);
        // From the VIP room there is nowhere to send the player.
        showVisitButton = !VIPLobby::instance();
    }

    Shared<LobbyGame> newGame;
    // Takes the first entry that is not null and ignores the rest, because the card has one box
    // for a new game. A list of null, A, B gives A.
    for (const Ref<LobbyGame>& game : level->games) {
        if (game) {
            newGame = Shared<LobbyGame>(game);
            break;
        }
    }
    // The early access game is kept only if its own level has the same number as the awarded one.
    // With the game at level 3, an award of level 4 clears it, and so does a game without a level.
    Shared<LobbyGame> earlyAccessGame = LobbyGame::vipEarlyAccessGame;
    if (earlyAccessGame && !(earlyAccessGame->vipLevel && earlyAccessGame->vipLevel->levelNumber == level->levelNumber))
        earlyAccessGame = nullptr;

    // Each of these calls adds exactly one report, at once or from its callback, which is what
    // makes the total of two reachable.
    loadGameIcon(newGame, newGameRenderer);
    loadGameIcon(earlyAccessGame, earlyAccessRenderer);
    layOutGames(static_cast<bool>(newGame), static_cast<bool>(earlyAccessGame), showVisitButton);

    // With no games both reports are already in, so the loop is skipped and the animation plays
    // without waiting a frame. With one game, the empty slot counts at once and the loop waits for
    // the other texture.
    while (gameIconCount < GAME_ICON_REPORTS)
        co_yield nextFrame;
    if (animator)
        animator->play(AWARD_STATE);
}

// Closes the gap that a missing game leaves. With both games present nothing moves and the
// authored positions stand.
void VIPAwardAnimation::layOutGames(bool hasNewGame, bool hasEarlyAccessGame, bool showVisitButton)
{
    // A single box moves to x 0, since its usual place leaves room for the other one.
    if (hasNewGame && !hasEarlyAccessGame) {
        SafeSet::sceneObjectActive(earlyAccessParent, false);
        if (newGameParent)
            CommonTransform::setX(newGameParent->transform(), 0);
    } else if (hasEarlyAccessGame && !hasNewGame) {
        SafeSet::sceneObjectActive(newGameParent, false);
        if (earlyAccessParent)
            CommonTransform::setX(earlyAccessParent->transform(), 0);
    } else if (!hasNewGame && !hasEarlyAccessGame) {
        // Without any game the whole box area goes, the card itself moves to x 0, and the visit
        // button is dropped whatever the caller asked for.
        SafeSet::sceneObjectActive(gameBoxesParent, false);
        if (cardParent)
            CommonTransform::setX(cardParent->transform(), 0);
        showVisitButton = false;
    }
    if (!showVisitButton)
        SafeSet::sceneObjectActive(visitVIPButtonManualActive, false);
}

// Starts the texture load for one box and leaves the result to optionTextureLoaded.
void VIPAwardAnimation::loadGameIcon(Shared<LobbyGame> game, Ref<Renderer> renderer)
{
    // A slot with nothing to load must still report, or init would wait forever for its second
    // count.
    if (!game || !renderer) {
        ++gameIconCount;
        return;
    }
    // Each renderer gets a new material of its own, so that setting one game's texture does not
    // change the other box.
    renderer->setMaterial(makeShared<Material>(LobbyOptionButtonActive::optionShader()));
    renderer->material()->setColor(Color::white());
    const std::string path = SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "");
    // The renderer travels with the request under D::ICON, which lets one callback serve both
    // boxes.
    RoutineRunner::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(
        path, {this, &VIPAwardAnimation::optionTextureLoaded}, Dict::create(D::ICON, renderer)));
}

void VIPAwardAnimation::optionTextureLoaded(Shared<Texture> texture, Shared<Dict> data)
{
    // Counted before the texture is looked at, so a null texture leaves the box without a picture
    // but does not hold up the card.
    ++gameIconCount;
    const Ref<Renderer> renderer = data ? data->getWithDefault<Ref<Renderer>>(D::ICON, {}) : Ref<Renderer>();
    if (texture && renderer)
        renderer->material()->setMainTexture(texture);
}

// Closing the card is left to the delegate; without one the press does nothing.
void VIPAwardAnimation::continueClicked()
{
    if (clickFunction)
        clickFunction();
}

void VIPAwardAnimation::visitVIPClicked()
{
    Dialog::close();
    LobbyLoader::returnToVIPFromDialog(true);
}

} // namespace casino
