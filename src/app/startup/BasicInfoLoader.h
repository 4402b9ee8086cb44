#pragma once

#include "services/startup/IDependencyInitializer.h"

namespace casino {

/// The first step of start-up: fetches the basic data and then the global data.
class BasicInfoLoader : public Counted, public IDependencyInitializer {
public:
    static Shared<BasicInfoLoader> Instance();

    List<std::string> GetDependencies() const override { return {}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "BasicInfoLoader"; }

private:
    Routine basicDataLoop();

    Ref<InitializationManager> initManager;
};

} // namespace casino
