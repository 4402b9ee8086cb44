/*
 * Declares a purely static front to the crash reporter, so callers need no object and no knowledge
 * of the reporter's own types.
 */
#pragma once

#include "core/Prelude.h"

#include <exception>

namespace casino {

/// Tells the crash reporter who is playing and what they did last.
class Crittercism {
public:
    static void SetUsername(const std::string& username);
    static void SetValue(const std::string& key, const std::string& val);

    /// Support sees the same trail.
    static void LeaveBreadcrumb(const std::string& breadcrumb);
    // Takes name and reason from the exception itself; use the next overload when a stack is at
    // hand.
    static void LogHandledException(const std::exception& e);
    static void LogHandledException(const std::string& name, const std::string& reason, const std::string& stack);
    static void LogUnhandledException(const std::string& name, const std::string& reason, const std::string& stack);

    static void BeginTransaction(const std::string& name);
    // Pass the name given to BeginTransaction, since the name is the sole link between the calls.
    static void EndTransaction(const std::string& name);
    static void FailTransaction(const std::string& name);
    static void CancelTransaction(const std::string& name);
    static int GetTransactionValue(const std::string& name);
    static void SetTransactionValue(const std::string& name, int i);
};

} // namespace casino
