/*
 * Lays out the offered charms as tappable pieces and grants the ones picked. init reads the number
 * to choose and the event from the data, then builds a piece for each offered charm at the place
 * that layout gives. pieceClicked keeps the latest picks up to chooseCount, and enableOk opens the
 * button only when the number is exact. okClicked adds the charms to the inbox, reports their
 * keys, opens the inbox on its charm tab and gives the music back to the slot game or the lobby.
 */
#include "store/charms/CharmSelectDialog.h"

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxDialog.h"
#include "lobby/MainLobby.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "server/actions/PlayerAction.h"
#include "slots/games/SlotBaseGame.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"

namespace casino {

REGISTER_COMPONENT(CharmSelectDialog, DialogBase);

namespace {

constexpr float MUSIC_FADE = 2.0f;

// Rounds up without floats: ceilDiv(13, 3) is 15 / 3 = 5. It needs a count of 0 or more and a
// positive divisor.
int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

} // namespace

void CharmSelectDialog::describe(Description<CharmSelectDialog>& type)
{
    type.field("subtitleLabel", &CharmSelectDialog::subtitleLabel)
        .field("piecesParent", &CharmSelectDialog::piecesParent)
        .field("okButton", &CharmSelectDialog::okButton)
        .field("charmTypeLabel", &CharmSelectDialog::charmTypeLabel)
        .field("charmDescriptionLabel", &CharmSelectDialog::charmDescriptionLabel)
        .field("gamePieceTemplate", &CharmSelectDialog::gamePieceTemplate)
        .method("okClicked", &CharmSelectDialog::okClicked);
}

void CharmSelectDialog::showDialog(const Shared<JSON>& data)
{
    ToDoList::addDialog("charm_select", Dict::create(D::CUSTOM_INPUT, data));
}

// Keeps to two rows until one would pass MAX_PIECES_PER_ROW: 12 pieces make 6 and 6, while 13
// would need a row of 7 and so make 5, 5 and 3.
List<Vec3> CharmSelectDialog::layout(int count)
{
    int rows = 2;
    int perRow = ceilDiv(count, 2);
    float rowSpacing = 350;
    if (perRow > MAX_PIECES_PER_ROW) {
        rows = MAX_ROWS;
        perRow = ceilDiv(count, MAX_ROWS);
        rowSpacing = 300;
    }
    // Shorter rows spread wider: with 5 per row the pieces stand 350 apart, with 6 they stand 300
    // apart.
    const float columnSpacing = 600.0f - 50.0f * static_cast<float>(perRow);

    List<Vec3> places;
    float y = static_cast<float>(rows - 1) * 0.5f * rowSpacing;
    for (int row = 0; row < rows; ++row, y -= rowSpacing) {
        // The last row takes whatever is left and is centred by its own number: 3 pieces at a
        // spacing of 350 stand at -350, 0 and 350.
        const int inRow = row < rows - 1 ? std::min(perRow, count - places.count()) : count - places.count();
        for (int column = 0; column < inRow; ++column)
            places.push_back(
                {columnSpacing * static_cast<float>(inRow - 1) * -0.5f + columnSpacing * static_cast<float>(column), y,
                    0});
    }
    return places;
}

void CharmSelectDialog::init()
{
    const Shared<JSON> data = dialogArgs ? dialogArgs->getWithDefault<Shared<JSON>>(D::CUSTOM_INPUT, nullptr) : nullptr;
    if (!data) {
        logError("CharmSelectDialog called with no data.");
        Dialog::close(Ref<DialogBase>(this));
        return;
    }
    const List<Shared<Charm>> offered = Charm::getVisibleCharms(true);
    // A grant of more than is offered could never be chosen, and the dialog has no other way out.
    chooseCount = std::min(data->getInt("count", 1), offered.count());
    eventID = data->getString("event", "");
    SafeSet::labelText(subtitleLabel,
        chooseCount == 1 ? Localize::text("select_charm_subtitle_mobile")
                         : Localize::text("select_{0}_charms_subtitle_mobile", CommonText::formatNumber(chooseCount)));

    const List<Vec3> places = layout(offered.count());
    for (int i = 0; i < offered.count() && gamePieceTemplate && piecesParent; ++i) {
        const Ref<SceneObject> copy = instantiate(gamePieceTemplate, piecesParent->transform());
        copy->setActive(true);
        copy->transform()->setLocalPosition(places[i]);
        const Ref<CharmGamePiece> piece = copy->component<CharmGamePiece>();
        piece->setCharm(offered[i]);
        piece->clickDelegate = {this, &CharmSelectDialog::pieceClicked};
        pieces.push_back(piece);
    }
    // Hidden once the copies are made, so that it doesn't show as one piece too many; each copy
    // was switched on by itself.
    SafeSet::sceneObjectActive(gamePieceTemplate, false);
    SafeSet::labelText(charmTypeLabel, "");
    SafeSet::labelText(charmDescriptionLabel, "");
    enableOk();
    Audio::play("WelcomeCharms");
    Audio::switchMusicKeyImmediate("CharmsBg", MUSIC_FADE);
}

// A tap on a chosen piece does nothing, and a new pick pushes out the oldest. With a chooseCount
// of 2 and A and B chosen, tapping C dims A and leaves B and C.
void CharmSelectDialog::pieceClicked(Ref<CharmGamePiece> piece)
{
    if (selectedPieces.contains(piece))
        return;
    piece->setIsHighlighted(true);
    selectedPieces.push_back(piece);
    SafeSet::labelText(charmTypeLabel, Localize::toUpper(piece->charm()->title));
    SafeSet::labelText(charmDescriptionLabel, piece->charm()->description);
    while (selectedPieces.count() > chooseCount) {
        if (selectedPieces.front() != piece)
            selectedPieces.front()->setIsHighlighted(false);
        selectedPieces.removeAt(0);
    }
    enableOk();
}

void CharmSelectDialog::enableOk()
{
    if (okButton)
        okButton->setClickable(selectedPieces.count() == chooseCount);
}

void CharmSelectDialog::okClicked()
{
    std::string keys;
    for (const Ref<CharmGamePiece>& piece : selectedPieces) {
        // The comma goes before each key but the first, in the order of picking: "a" and then "b"
        // give "a,b".
        keys += (keys.empty() ? "" : ",") + piece->charm()->keyName;
        piece->charm()->createInboxItem(true, 1, "");
    }
    // The server is told only when the data named an event; otherwise the keys are just logged.
    if (!eventID.empty())
        PlayerAction::selectCharms(eventID, keys);
    else
        logWarning(formatText("charmKeys: {0}", keys));
    Dialog::close(Ref<DialogBase>(this));
    InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->playBgMusic();
    else
        MainLobby::playLobbyMusic();
}

} // namespace casino
