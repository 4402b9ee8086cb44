#pragma once

#include "core/Prelude.h"

namespace casino {

/// The system's own alert box, which this platform does not have.
class UIAlertView {
public:
    using Text = const std::string&;

    static void ShowUIAlert(Text title, Text message, Text yesMessage, Text noMessage, Text keyAsked, Text keyAnswer) {}
    static void _DisplayUIAlert(
        Text title, Text message, Text yesMessage, Text noMessage, Text keyAsked, Text keyAnswer)
    {
    }
};

} // namespace casino
