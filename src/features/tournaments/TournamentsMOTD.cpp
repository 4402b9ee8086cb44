/*
 * Queues and runs the dialog that introduces the tournaments. The message's key travels in the
 * dialog's arguments from showDialog to init, which marks that message as seen. The close button
 * and the back button end in the same handler, so both are counted alike.
 */
#include "features/tournaments/TournamentsMOTD.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(TournamentsMOTD, DialogBase);

namespace {

constexpr const char* KINGDOM = "tournaments";
constexpr const char* PHYLUM = "tournaments_motd";

} // namespace

void TournamentsMOTD::describe(Description<TournamentsMOTD>& type)
{
    type.method("closeClicked", &TournamentsMOTD::closeClicked);
}

void TournamentsMOTD::showDialog(const std::string& motdKey)
{
    ToDoList::addDialog(DIALOG_KEY, Dict::create(D::MOTD_KEY, motdKey), false);
}

void TournamentsMOTD::init()
{
    countDialog(KINGDOM, PHYLUM, "", "", "view");
    // Reads the arguments that showDialog filled, so the message is marked when it appears, not
    // when it is queued.
    MOTDFramework::markMotdSeen(dialogArgs);
    Audio::play("TournamentsIntroDialog");
}

void TournamentsMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &TournamentsMOTD::closeClicked});
}

void TournamentsMOTD::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    countDialog(KINGDOM, PHYLUM, "", "close", "click");
}

} // namespace casino
