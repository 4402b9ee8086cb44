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
        .field("moreLabel", &TournamentWonDialog::moreLabel)
        .method("okClicked", &TournamentWonDialog::okClicked)
        .method("closeClicked", &TournamentWonDialog::closeClicked);
}

namespace {

/// Whether the awards of a dialog hold the award of this event already. The server announces each award left
/// unclaimed at every start, and one that a dialog holds is not claimed until that dialog closes: counted twice, it
/// would be paid twice here and once by the server.
bool holdsEvent(const std::string& firstEvent, const List<Shared<JSON>>& later, const std::string& event)
{
    if (event.empty())
        return false;
    return firstEvent == event
        || std::ranges::any_of(later, [&](const Shared<JSON>& award) { return award->getString("event") == event; });
}

} // namespace

// The rounds of every machine played end together on the hour, and a start after a while away announces every award
// left unclaimed: one dialog for each would stand in a row of them. What comes while one shows, or waits for its turn,
// joins it.
void TournamentWonDialog::showDialog(const Shared<JSON>& data)
{
    if (data && data->isValid()) {
        const std::string event = data->getString("event");
        const Ref<TournamentWonDialog> open = Dialog::findOpenDialogOfType(DIALOG_KEY).as<TournamentWonDialog>();
        if (open && open->hasAward && !open->didClaim) {
            if (holdsEvent(open->eventId, open->laterAwards, event))
                return;
            open->laterAwards.push_back(data);
            open->dialogArgs->set(D::VALUES, open->laterAwards);
            open->showLaterAwards();
            return;
        }
        const Shared<Dict> waiting = ToDoList::waitingArgs(DIALOG_KEY);
        const Shared<JSON> first = waiting ? waiting->valueOr(D::DATA).valueOr(Shared<JSON>()) : nullptr;
        if (first && first->isValid()) {
            List<Shared<JSON>> later = waiting->valueOr(D::VALUES).valueOr(List<Shared<JSON>>());
            if (holdsEvent(first->getString("event"), later, event))
                return;
            later.push_back(data);
            waiting->set(D::VALUES, later);
            return;
        }
    }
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
    laterAwards = dialogArgs->valueOr(D::VALUES).valueOr(List<Shared<JSON>>());
    showLaterAwards();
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

void TournamentWonDialog::showLaterAwards()
{
    if (!moreLabel)
        return;
    moreLabel->sceneObject()->setActive(!laterAwards.empty());
    if (laterAwards.empty())
        return;
    const std::string more = CreditsEconomy::convertCredits(totalCredits() - credits, true);
    const std::string total = CreditsEconomy::convertCredits(totalCredits(), true);
    if (laterAwards.count() == 1)
        moreLabel->setText(Localize::text("tournament_won_one_more_{0}_{1}", more, total));
    else
        moreLabel->setText(Localize::text("tournament_won_more_{0}_{1}_{2}", laterAwards.count(), more, total));
}

int64_t TournamentWonDialog::totalCredits() const
{
    int64_t total = credits;
    for (const Shared<JSON>& award : laterAwards)
        total += award->getLong("credits");
    return total;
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
    // An award of nothing is still claimed, but adds nothing. Each award that joined this one is claimed by its own
    // event, in the same batch, so that the balances agree once its reply has come.
    SlotsPlayer::instance()->credits->addClaimed(
        totalCredits(),
        [this] {
            TournamentsAction::claimWin(eventId);
            for (const Shared<JSON>& award : laterAwards)
                TournamentsAction::claimWin(award->getString("event"));
        },
        CREDIT_REASON, true, true);
    Tournaments::cachedPlayers.reset();
}

} // namespace casino
