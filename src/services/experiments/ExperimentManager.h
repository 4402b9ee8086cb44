#pragma once

#include "services/experiments/IrkaExperiment.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

class JSON;

/// The experiments that the server has put the player in. Features ask ExperimentWrapper instead.
class ExperimentManager : public IDependencyInitializer {
public:
    using IrkaExperiment = casino::IrkaExperiment;

    static constexpr int absentVariant = -1;
    static constexpr int unreadableVariant = -2;

    static Shared<ExperimentManager> Instance();

    static void populateAll(const Shared<JSON>& data);
    static void populateIrka(const Shared<JSON>& data);

    static int GetVariant(std::string_view experimentID);
    static Shared<IrkaExperiment> GetIrkaExperiment(std::string_view irkaExperimentName);
    static const OrderedMap<std::string, Shared<IrkaExperiment>>& IrkaExperiments();

    /// The legacy experiments in the order of their names. Variant 0 is the inactive one.
    static OrderedMap<std::string, int> getExperimentDictionary(bool active, bool inactive);

    static void resetStaticClassData();

    List<std::string> GetDependencies() const override { return {"AuthManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "ExperimentManager"; }
};

} // namespace casino
