/*
 * Keeps an experiment in each lookup together with the number of the session in which it was read.
 * A game reset only raises the shared session number, and each lookup notices the difference at
 * its next use and reads again. The variable readers all go through data(), so none uses an
 * experiment from an earlier session.
 */
#include "services/experiments/ExperimentAccessors.h"

#include "services/experiments/ExperimentManager.h"

namespace casino {

REGISTER_RESET(ExperimentLookup);

// What a lookup remembers holds only for the session in which it looked.
static int currentSession = 0;

ExperimentLookup::ExperimentLookup(const char* name, Caching caching)
    : m_name(name)
    , m_caching(caching)
{
}

const Shared<IrkaExperiment>& ExperimentLookup::data()
{
    // Tests and records the session in one step. Sessions count from 0 and m_session starts at -1,
    // so the first call reads.
    const bool hasReadData = std::exchange(m_session, currentSession) == currentSession;
    if (!hasReadData || (!m_data && m_caching == Caching::UntilFound)) {
        m_data = ExperimentManager::GetIrkaExperiment(m_name);
        m_isEnabled = m_data && m_data->getIrkaVarWithDefault("enabled", false);
    }
    return m_data;
}

bool ExperimentLookup::flag(std::string_view variable)
{
    // data() must run first, because it fills or refreshes m_data.
    return data() && m_data->getIrkaVarWithDefault(variable, false);
}

int ExperimentLookup::number(std::string_view variable, int fallback)
{
    return data() ? m_data->getIrkaVarWithDefault(variable, fallback) : fallback;
}

float ExperimentLookup::real(std::string_view variable, float fallback)
{
    return data() ? m_data->getIrkaVarWithDefault(variable, fallback) : fallback;
}

std::string ExperimentLookup::text(std::string_view variable, const char* fallback)
{
    return data() ? m_data->getIrkaVarWithDefault(variable, fallback) : fallback;
}

void ExperimentLookup::resetStaticClassData()
{
    ++currentSession;
}

int legacyVariant(const char* experimentName)
{
    return ExperimentManager::GetVariant(experimentName);
}

} // namespace casino
