// What core asks of the game's services, answered as it would be with those services off: no crash trail, no texts in
// English, a UI unit of one pixel and no camera, no pictures from bundles, and no server.

#include "core/data/Breadcrumbs.h"
#include "core/data/ServerLink.h"
#include "core/scene/BundleTextures.h"
#include "core/scene/UiScreen.h"
#include "core/text/TextTable.h"
#include "platform/render/Camera.h"
#include "platform/scene/Routine.h"

namespace casino {

void Breadcrumbs::leave(const std::string& breadcrumb) {}

std::string TextTable::text(std::string_view key)
{
    return {};
}

std::string TextTable::language()
{
    return "english";
}

float UiScreen::pixelFactor()
{
    return 1;
}

Ref<Camera> UiScreen::eventCamera(const Ref<SceneObject>& object)
{
    return nullptr;
}

Routine BundleTextures::load(std::string path, Callback callback, Shared<Dict> data)
{
    return {};
}

int64_t ServerLink::credits()
{
    return -1;
}

void ServerLink::logInfo(const std::string& name, const std::string& message, const std::string& reason) {}

void ServerLink::storeCustomField(const std::string& name, const Value& value) {}

void ServerLink::refreshFields(const List<std::string>& fields) {}

void ServerLink::refreshArrived() {}

} // namespace casino
