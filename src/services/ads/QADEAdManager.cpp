#include "services/ads/QADEAdManager.h"

#include "app/startup/InitializationManager.h"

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
