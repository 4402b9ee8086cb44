/*
 * Supplies one shared instance that reports itself complete as soon as start-up initializes it, so
 * dependents are not held up.
 */
#include "services/ads/QADEAdManager.h"

#include "services/startup/InitializationManager.h"

namespace casino {

Shared<QADEAdManager> QADEAdManager::Instance()
{
    static const Shared<QADEAdManager> instance = makeShared<QADEAdManager>();
    return instance;
}

void QADEAdManager::Initialize(InitializationManager& mgr)
{
    mgr.InitializationComplete(this);
}

} // namespace casino
