#pragma once

#include "core/Prelude.h"

namespace casino {

/// The dialogs in which a start-up ends when it has no way on. Any answer starts the game afresh.
class StartupPrompts {
public:
    static void showAndReset(const std::string& title, const std::string& message, const std::string& resetReason);
    /// Logs the error, ends the loading as failed and shows the general error text.
    static void failLoading(const std::string& error, const std::string& resetReason);
};

} // namespace casino
