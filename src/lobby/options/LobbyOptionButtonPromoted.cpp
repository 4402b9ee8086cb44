/*
 * Starts the load of a tile's second picture and puts up the message for the side on view. The
 * picture's path is built from the machine's own image path, and the texture comes back through
 * the virtual imageTextureLoaded, empty in this class, so a derived tile has to keep it and do the
 * turning. That tile calls showMessage at each turn to keep words and picture in step.
 */
#include "lobby/options/LobbyOptionButtonPromoted.h"

#include "core/collections/Dict.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonPromoted, LobbyOptionButtonActive);

void LobbyOptionButtonPromoted::describe(Description<LobbyOptionButtonPromoted>& type)
{
    type.field("flipDur", &LobbyOptionButtonPromoted::flipDur)
        .field("messageSdfText", &LobbyOptionButtonPromoted::messageSdfText);
}

void LobbyOptionButtonPromoted::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    showMessage(true);
    const std::string mainPath = game()->lobbyImagePath();
    // The +1 keeps the slash: "a/b/c.jpg" gives "a/b/". Without a slash, npos + 1 wraps to 0 and
    // the folder is empty.
    const std::string folder = mainPath.substr(0, mainPath.rfind('/') + 1);
    // The 2 marks the second side, as in showMessage: target "app" and key "game" give
    // "app_game_unlock_game_2_1X2.jpg".
    const std::string file = formatText(FILENAME_FORMAT, game()->xp->xpromoTarget, game()->keyName, 2);
    RoutineRunner::instance()->startRoutine(
        DisplayAsset::loadTextureFromBundle(folder + file, {this, &LobbyOptionButtonPromoted::imageTextureLoaded}));
}

void LobbyOptionButtonPromoted::setupLTL(Shared<LobbyOption> forOption)
{
    LobbyOptionButtonActive::setupLTL(forOption);
    // The event's choice is made, so a machine that it no longer opens tells again how to unlock it.
    if (game())
        showMessage(true);
}

void LobbyOptionButtonPromoted::showMessage(bool isMainSide)
{
    // Only visibility depends on the event; the text below is set either way.
    messageSdfText->sceneObject()->setActive(showsHowToUnlock());
    const int side = isMainSide ? 1 : 2;
    // For target "app", key "game" and the main side this is "app_game_unlock_game_message_1"; the
    // fallback keeps the same side number.
    const std::string key = formatText(MESSAGE_FORMAT, game()->xp->xpromoTarget, game()->keyName, side);
    // A machine whose own messages have not been written yet says what every such machine says.
    messageSdfText->setText(Localize::keyExists(key)
            ? Localize::textUpper(key)
            : Localize::textUpper(formatText("xpromo_game_unlock_message_{0}", side)));
}

} // namespace casino
