#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// The device's back button, and the question before quitting.
class AndroidUtil {
public:
    using Text = const std::string&;

    static constexpr float BACK_SPAM_DELAY = 0.4f;

    /// For every frame of a screen that the back button closes. The rest is how a press is counted, if at all.
    static void checkBackButton(const GenericDelegate& callback, Text counterName = {}, Text kingdom = {},
        Text phylum = {}, Text klass = {}, Text family = {}, Text genus = {});
    /// This callback gets no dictionary.
    static void checkBackButton(const Delegate<void(Shared<Dict>)>& callback, Text counterName = {}, Text kingdom = {},
        Text phylum = {}, Text klass = {}, Text family = {}, Text genus = {});

    static void androidQuit();
    static void quitDialogCallback(Shared<Dict> args);

    /// Switched along with all touch input.
    static inline bool isBackEnabled = true;
};

} // namespace casino
