#pragma once

namespace sdk {

/// Declared once beside a piece of process-wide state, it puts that state back when the engine shuts down, so that
/// the next engine in the same process starts with a fresh SDK.
class Teardown {
public:
    /// The stages run in this order, so that what goes away can still report and log.
    enum class Stage { Packages, PendingWork, Globals };

    Teardown(Stage stage, void (*step)());

    /// Runs every step. The engine's shutdown does this.
    static void runAll();
};

} // namespace sdk
