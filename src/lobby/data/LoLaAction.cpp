#include "lobby/data/LoLaAction.h"

#include "core/json/JSON.h"
#include "lobby/data/LoLaLobbyDisplay.h"
#include "platform/base/Strings.h"

namespace casino {

void LoLaAction::populateAll(const Shared<JSON>& data)
{
    for (const Shared<JSON>& entry : data->getJsonArray("actions")) {
        const auto action = makeShared<LoLaAction>();
        action->action = entry->getString("action");
        // A tile that draws its own face, such as the themed lobby's portal, names no image.
        const std::string image = entry->getString("image");
        action->imagePath = image.empty() ? "" : "lobby_options" + image;
        if (containsText(action->imagePath, ".."))
            logError("LoLaAction image leaves the image folder, action skipped: " + action->imagePath);
        else
            LoLaLobbyDisplay::addAll(*entry, nullptr, action);
    }
}

} // namespace casino
