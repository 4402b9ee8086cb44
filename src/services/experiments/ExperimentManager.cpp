/*
 * Holds what the server says of the player's experiments in two static maps, one of variant
 * numbers and one of experiments with variables. The populate methods fill them, the getters read
 * them, and a game reset empties both. Initialize reports completion without loading anything, so
 * filling the maps is a separate step.
 */
#include "services/experiments/ExperimentManager.h"

#include "core/json/JSON.h"
#include "services/startup/InitializationManager.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(ExperimentManager);

static OrderedMap<std::string, int> _playerExperiments;
static OrderedMap<std::string, Shared<IrkaExperiment>> _irkaExperiments;

Shared<ExperimentManager> ExperimentManager::Instance()
{
    static const auto instance = makeShared<ExperimentManager>();
    return instance;
}

void ExperimentManager::populateAll(const Shared<JSON>& data)
{
    // Cleared before the null check, so null data leaves no legacy experiments.
    _playerExperiments.clear();
    if (!data)
        return;
    for (const std::string& name : data->getKeyList()) {
        // An unreadable variant is stored too: GetVariant then answers -2, while a name the server
        // did not send gives -1.
        if (_playerExperiments.set(name, data->getInt(name + ".variant", unreadableVariant)) == unreadableVariant)
            logError(
                "Error parsing experiment variant. Backend implementation may have changed! Experiment Name: " + name);
    }
}

void ExperimentManager::populateIrka(const Shared<JSON>& data)
{
    if (!data)
        return logWarning("IRKA data is null");
    // Adds to the map or replaces entries of the same name; names missing from this data stay
    // until the reset.
    for (const std::string& name : data->getKeyList())
        _irkaExperiments.set(name, makeShared<IrkaExperiment>(data->getStringStringDict(name)));
}

int ExperimentManager::GetVariant(std::string_view experimentID)
{
    return _playerExperiments.valueOr(experimentID, absentVariant);
}

Shared<IrkaExperiment> ExperimentManager::GetIrkaExperiment(std::string_view irkaExperimentName)
{
    return _irkaExperiments.valueOr(irkaExperimentName);
}

const OrderedMap<std::string, Shared<IrkaExperiment>>& ExperimentManager::IrkaExperiments()
{
    return _irkaExperiments;
}

OrderedMap<std::string, int> ExperimentManager::getExperimentDictionary(bool active, bool inactive)
{
    List<std::string> names = _playerExperiments.keys();
    std::ranges::sort(names);

    OrderedMap<std::string, int> listing;
    for (const std::string& name : names) {
        const int variant = _playerExperiments.at(name);
        // Any variant but 0 counts as active, even the unreadable -2. With b=0, a=2 and c=-2,
        // asking for active ones alone lists a and c.
        if (variant != 0 ? active : inactive)
            listing.set(name, variant);
    }
    return listing;
}

void ExperimentManager::resetStaticClassData()
{
    _playerExperiments.clear();
    _irkaExperiments.clear();
}

void ExperimentManager::Initialize(InitializationManager& mgr)
{
    mgr.InitializationComplete(this);
}

} // namespace casino
