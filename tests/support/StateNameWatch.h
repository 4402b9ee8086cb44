#pragma once

#include "core/Prelude.h"

#include <map>
#include <set>
#include <string>

namespace casino {

/// Listens while a machine plays for each state entered on an animator that describes other states but not that one,
/// and keeps those whose name is nearly a described state's: a name misspelt in a template or in the code, whose
/// animation never plays, the kit's short clip standing in for it. A name unlike any described state is the kit's to
/// play, as the content means it to be.
class StateNameWatch {
public:
    StateNameWatch();
    ~StateNameWatch();
    StateNameWatch(const StateNameWatch&) = delete;
    StateNameWatch& operator=(const StateNameWatch&) = delete;

    /// Each misnamed state since the last call, one a line, with the described state that it misses.
    std::string take();
    /// Every undescribed state entered, by the animator's path.
    const std::map<std::string, std::set<std::string>>& undescribed() const { return entered; }

    /// Whether two names differ only in case, spaces and underscores, or by at most two letters.
    static bool isNearly(const std::string& asked, const std::string& described);

private:
    std::map<std::string, std::set<std::string>> entered;
    std::set<std::string> told;
    std::string faults;
};

} // namespace casino
