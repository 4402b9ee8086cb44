#include "features/campaigns/PlayerLoveWeekHighlightsDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(PlayerLoveWeekHighlightsDialog, PlayerLoveWeekDialogBase);

namespace {

constexpr int FIGURES_NEEDED = 3;

/// A memory's title or value is a text key, or else, like a number, its own text.
std::string figureText(const std::string& keyOrText)
{
    return Localize::textOrUpper(keyOrText, keyOrText);
}

/// Puts memory `index` on a place's two labels, or hides the place when the player has no such figure.
void showFigure(const List<PlayerLoveWeek::LoveWeekMemory>& memories, int index, const Ref<RichText>& name,
    const Ref<RichText>& amount)
{
    const bool isShown = index < memories.count();
    for (const Ref<RichText>& label : {name, amount}) {
        if (label)
            label->sceneObject()->setActive(isShown);
    }
    if (!isShown)
        return;
    SafeSet::labelText(name, figureText(memories[index].title));
    SafeSet::labelText(amount, figureText(memories[index].value));
}

} // namespace

void PlayerLoveWeekHighlightsDialog::describe(Description<PlayerLoveWeekHighlightsDialog>& type)
{
    type.field("gameRenderer", &PlayerLoveWeekHighlightsDialog::gameRenderer)
        .field("playerInfo", &PlayerLoveWeekHighlightsDialog::playerInfo)
        .field("helpfulFriends", &PlayerLoveWeekHighlightsDialog::helpfulFriends)
        .field("mostHelpfulFriendsLabel", &PlayerLoveWeekHighlightsDialog::mostHelpfulFriendsLabel)
        .field("memberSinceLabel", &PlayerLoveWeekHighlightsDialog::memberSinceLabel)
        .field("highlightTwoNameLabel", &PlayerLoveWeekHighlightsDialog::highlightTwoNameLabel)
        .field("highlightTwoAmountLabel", &PlayerLoveWeekHighlightsDialog::highlightTwoAmountLabel)
        .field("highlightThreeNameLabel", &PlayerLoveWeekHighlightsDialog::highlightThreeNameLabel)
        .field("highlightThreeAmountLabel", &PlayerLoveWeekHighlightsDialog::highlightThreeAmountLabel)
        .method("collectClicked", &PlayerLoveWeekHighlightsDialog::collectClicked)
        .method("screenshotClicked", &PlayerLoveWeekHighlightsDialog::screenshotClicked);
}

void PlayerLoveWeekHighlightsDialog::showDialog(const std::string& gameName, bool wasAutoPopped)
{
    const Shared<LobbyGame> game = LobbyGame::find(gameName);
    if (!game) {
        logError(formatText("PlayerLoveWeekHighlightsDialog -- showDialog -- Failing to show the dialog because game "
                            "with key: {0} cannot be found",
            gameName));
        return;
    }
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY_PREFIX + PlayerLoveWeek::currentTheme(),
        SlotResourceMap::getLobbyImagePath(game->groupInfo ? game->groupInfo->keyName : "", game->keyName, ""),
        Dict::create(D::AUTOPOP, wasAutoPopped));
}

bool PlayerLoveWeekHighlightsDialog::shouldShowDialog()
{
    return PlayerLoveWeek::isActive() && PlayerLoveWeek::highlightMemories
        && PlayerLoveWeek::highlightMemories->count() == FIGURES_NEEDED;
}

void PlayerLoveWeekHighlightsDialog::init()
{
    downloadedTextureToRenderer(gameRenderer, 0);

    // The model's own list loses its empty figures, so that it no longer offers this dialog. A figure of 0 is one that
    // the player has not made yet, such as a biggest win before any win: the figures left take the places in order,
    // and a place without one stays empty, where the dialog once closed at once with an error.
    auto& memories = PlayerLoveWeek::highlightMemories;
    if (memories)
        std::erase_if(*memories, [](const PlayerLoveWeek::LoveWeekMemory& memory) { return memory.value == "0"; });
    if (memories && !memories->empty()) {
        showFigure(*memories, 1, highlightTwoNameLabel, highlightTwoAmountLabel);
        showFigure(*memories, 2, highlightThreeNameLabel, highlightThreeAmountLabel);
    } else {
        logError("PlayerLoveWeekHighlightsDialog -- init -- somehow got too few memories and still popped the dialog, "
                 "closing now.");
        shouldClose = true;
    }
    memberSinceLabel->setText(Localize::text("member_since_{0}", PlayerLoveWeek::memberSinceYear));
    setFacebookMembers();
    Audio::play(INIT_SOUND);
}

void PlayerLoveWeekHighlightsDialog::setFacebookMembers()
{
    if (playerInfo && SlotsPlayer::instance())
        StartCoroutine(playerInfo->showMember(SlotsPlayer::instance()->socialMember));

    const List<std::string> ids = PlayerLoveWeek::helpfulFriendIds.value_or(List<std::string>());
    const int used = std::min<int>(ids.count(), helpfulFriends.count());
    for (int slot = 0; slot < helpfulFriends.count(); ++slot) {
        if (slot >= used && helpfulFriends[slot])
            helpfulFriends[slot]->sceneObject()->parent()->setActive(false);
    }
    if (used == 0 && mostHelpfulFriendsLabel)
        mostHelpfulFriendsLabel->setActive(false);
    showMembers(helpfulFriends, ids);
}

void PlayerLoveWeekHighlightsDialog::onFadeInComplete()
{
    PlayerLoveWeekDialogBase::onFadeInComplete();
    markDaySeenIfAutoPopped();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
    count("", "view");
}

void PlayerLoveWeekHighlightsDialog::collectClicked()
{
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayerLoveWeekShare(PlayerLoveWeek::highlightOpenGraphUrl);
    count("collect", "click");
    Dialog::close(Ref<DialogBase>(this));
}

void PlayerLoveWeekHighlightsDialog::screenshotClicked()
{
    // The picture is taken before the dialog goes, and its preview opens once the dialog has gone.
    PlayerLoveWeek::takeScreenshot();
    Dialog::close(Ref<DialogBase>(this));
}

void PlayerLoveWeekHighlightsDialog::closeClicked()
{
    count("close", "click");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
