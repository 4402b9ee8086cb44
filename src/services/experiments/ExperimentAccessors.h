#pragma once

#include "core/Prelude.h"

namespace casino {

class IrkaExperiment;

/// Whether an experiment that was absent when first asked for is looked up again before the next game reset.
enum class Caching { Once, UntilFound };

/// Remembers one experiment until the next game reset, and reads its variables.
class ExperimentLookup {
public:
    ExperimentLookup(const char* name, Caching caching);

    const Shared<IrkaExperiment>& data();
    bool isEnabled() { return data() && m_isEnabled; }

    bool flag(std::string_view variable);
    int number(std::string_view variable, int fallback = 0);
    float real(std::string_view variable, float fallback);
    std::string text(std::string_view variable, const char* fallback = "");

    static void resetStaticClassData();

private:
    const char* m_name;
    Caching m_caching;
    Shared<IrkaExperiment> m_data;
    int m_session = -1;
    bool m_isEnabled = false;
};

/// Lets an experiment's key be a template argument.
template <size_t Size>
struct ExperimentKey {
    constexpr ExperimentKey(const char (&key)[Size]) { __builtin_memcpy(text, key, Size); }
    char text[Size] = {};
};

/// An experiment with variables, which the player is in when its "enabled" is true.
template <ExperimentKey Key, Caching Kind = Caching::Once>
struct IrkaAccessor {
    static constexpr const char* experimentName = Key.text;

    static const Shared<IrkaExperiment>& experimentData() { return lookup().data(); }
    static bool isInExperiment() { return lookup().isEnabled(); }

protected:
    static ExperimentLookup& lookup()
    {
        static ExperimentLookup remembered(Key.text, Kind);
        return remembered;
    }
};

enum class Variants { Two, AboveOne };

int legacyVariant(const char* experimentName);

/// An experiment that is only a variant number.
template <ExperimentKey Key, Variants Members>
struct LegacyAccessor {
    static constexpr const char* experimentName = Key.text;

    static int variant() { return legacyVariant(Key.text); }
    static bool isInExperiment() { return Members == Variants::Two ? variant() == 2 : variant() > 1; }
};

} // namespace casino
