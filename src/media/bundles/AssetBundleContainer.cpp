/*
 * Tells whether a loaded bundle is still needed, from the scene that last used it and the
 * downloads that refer to it.
 */
#include "media/bundles/AssetBundleContainer.h"

#include "media/bundles/AssetBundleDownloader.h"
#include "media/bundles/AssetBundleMapping.h"
#include "platform/base/Delegate.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(AssetBundleContainer, RuxoCoroutineBehaviour);

bool AssetBundleContainer::isInUse() const
{
    return !forLevel || *forLevel == Scenes::currentName() || isReferenced();
}

bool AssetBundleContainer::isReferenced() const
{
    // Empty Refs do not count, so they may stay in the list.
    return std::ranges::any_of(referencedBy, [](const auto& download) { return bool(download); });
}

void AssetBundleContainer::touch()
{
    // A bundle without a scene stays without one, since naming a scene here would end its
    // permanent stay.
    if (forLevel)
        forLevel = Scenes::currentName();
}

} // namespace casino
