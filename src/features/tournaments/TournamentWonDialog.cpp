#include "features/tournaments/TournamentWonDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/TournamentsAction.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(TournamentWonDialog, DialogBase);

namespace {

constexpr const char* KINGDOM = "tournaments";
constexpr const char* PHYLUM = "top_3_winners";
constexpr const char* CREDIT_REASON = "tournament won";

} // namespace

void TournamentWonDialog::describe(Description<TournamentWonDialog>& type)
{
    type.field("friendInfos", &TournamentWonDialog::friendInfos)
        .field("playerBackgrounds", &TournamentWonDialog::playerBackgrounds)
        .field("nonPlayerBackgrounds", &TournamentWonDialog::nonPlayerBackgrounds)
        .field("machineLabel", &TournamentWonDialog::machineLabel)
        .method("okClicked", &TournamentWonDialog::okClicked)
        .method("closeClicked", &TournamentWonDialog::closeClicked);
}

namespace {

/// Whether a won dialog, shown or waiting for its turn, holds the award of this event already. The server announces
/// each award left unclaimed at every start, and one that a dialog holds is not claimed until that dialog closes:
/// shown twice, it would be paid twice here and once by the server.
bool isHeld(const std::string& event)
{
    if (event.empty())
        return false;
    const Ref<TournamentWonDialog> open =
        Dialog::findOpenDialogOfType(TournamentWonDialog::DIALOG_KEY).as<TournamentWonDialog>();
    if (open && open->eventId == event)
        return true;
    return std::ranges::any_of(ToDoList::waitingArgsOf(TournamentWonDialog::DIALOG_KEY), [&](const Shared<Dict>& args) {
        const Shared<JSON> data = args ? args->valueOr(D::DATA).valueOr(Shared<JSON>()) : nullptr;
        return data && data->isValid() && data->getString("event") == event;
    });
}

} // namespace

// Each award is a dialog of its own, with its round's winners, even where the rounds of several machines end together
// on the hour and a start announces every one left unclaimed: each says which machine's round it was.
void TournamentWonDialog::showDialog(const Shared<JSON>& data)
{
    if (data && data->isValid() && isHeld(data->getString("event")))
        return;
    ToDoList::addDialog(DIALOG_KEY, Dict::create(D::DATA, data), false);
}

void TournamentWonDialog::init()
{
    const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    if (!data || !data->isValid()) {
        logWarning("TournamentWonDialog: No data found.");
        Dialog::close(Ref<DialogBase>(this));
        return;
    }
    hasAward = true;
    eventId = data->getString("event");
    credits = data->getLong("credits");

    // The winners' scores are those of the round that has ended: the strip goes on showing the new round's, which the
    // same members would otherwise carry, beside the new round's places.
    List<Shared<FacebookMember>> winners;
    FacebookMemberCache endedRound;
    const List<Shared<JSON>> elements = data->getJsonArray("winners");
    Tournaments::addPlayersToList(elements, winners, endedRound);
    for (int i = 0; i < friendInfos.count(); ++i) {
        if (i >= winners.count()) {
            friendInfos[i]->sceneObject()->setActive(false);
            continue;
        }
        friendInfos[i]->setMember(winners[i]);
        if (friendInfos[i]->otherSdfText) {
            friendInfos[i]->otherSdfText->setText(formatText(WIN_AMOUNT_FORMAT,
                CreditsEconomy::convertCreditsAbbreviated(elements[i]->getLong("credits_won"), true, 2)));
        }
        const bool isPlayer = winners[i] == endedRound.userMember;
        playerBackgrounds[i]->setActive(isPlayer);
        nonPlayerBackgrounds[i]->setActive(!isPlayer);
    }
    showMachine(data->getString("game_key"));
    Audio::play("TournamentsWinDialog");
    countDialog(KINGDOM, PHYLUM, "", "", "view");
}

// Awards of several machines can come one after another, after a run of autospins or at a start: each says which
// machine's round it was.
void TournamentWonDialog::showMachine(const std::string& gameKey)
{
    if (!machineLabel)
        return;
    const Shared<LobbyGame> game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey);
    machineLabel->sceneObject()->setActive(game != nullptr);
    if (game)
        machineLabel->setText(Localize::text("tournament_won_machine_{0}", game->name));
}

void TournamentWonDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &TournamentWonDialog::closeClicked});
}

void TournamentWonDialog::okClicked()
{
    claimAndClose();
}

void TournamentWonDialog::closeClicked()
{
    claimAndClose();
}

void TournamentWonDialog::claimAndClose()
{
    if (didClaim)
        return;
    countDialog(KINGDOM, PHYLUM, "", "close", "click");
    claim();
    Dialog::close(Ref<DialogBase>(this));
}

void TournamentWonDialog::close()
{
    claim();
}

void TournamentWonDialog::claim()
{
    if (didClaim || !hasAward)
        return;
    didClaim = true;
    // An award of nothing is still claimed, but adds nothing.
    SlotsPlayer::instance()->credits->addClaimed(
        credits, [this] { TournamentsAction::claimWin(eventId); }, CREDIT_REASON, true, true);
    Tournaments::cachedPlayers.reset();
}

} // namespace casino
