/*
 * Hands the player's name, metadata, breadcrumbs, exceptions and transactions to the current
 * CrashReports object. No state is kept here: each call fetches that object anew, and transactions
 * are told apart by name alone. Breadcrumbs and changes of a transaction's stage are also written
 * to the log.
 */
#include "sdk/analytics/Crittercism.h"

#include "core/data/Breadcrumbs.h"
#include "platform/device/CrashReports.h"
#include "sdk/util/TypeName.h"
#include "services/support/HelpShift.h"

namespace casino {

void Crittercism::SetUsername(const std::string& username)
{
    CrashReports::current().userName = username;
}

void Crittercism::SetValue(const std::string& key, const std::string& val)
{
    CrashReports::current().metadata.set(key, val);
}

// One breadcrumb goes to the log, the crash reports and HelpShift, in that order.
void Crittercism::LeaveBreadcrumb(const std::string& breadcrumb)
{
    logInfo("Crittercism.LeaveBreadcrumb: " + breadcrumb);
    CrashReports::current().leaveBreadcrumb(breadcrumb);
    HelpShift::leaveBreadcrumb(breadcrumb);
}

void Crittercism::LogHandledException(const std::exception& e)
{
    // The parameter is a reference to a polymorphic type, so typeid yields the thrown type: a
    // std::runtime_error is reported as that, not as std::exception. The stack is left empty.
    LogHandledException(sdk::fullTypeName(typeid(e)), e.what(), "");
}

void Crittercism::LogHandledException(const std::string& name, const std::string& reason, const std::string& stack)
{
    CrashReports::current().report({name, reason, stack});
}

void Crittercism::LogUnhandledException(const std::string& name, const std::string& reason, const std::string& stack)
{
    // Sets wasHandled to false explicitly; the handled variant leaves that field at its default.
    CrashReports::current().report({.name = name, .reason = reason, .stack = stack, .wasHandled = false});
}

void Crittercism::BeginTransaction(const std::string& name)
{
    logInfo("Crittercism.BeginTransaction: " + name);
    CrashReports::current().beginTransaction(name);
}

void Crittercism::EndTransaction(const std::string& name)
{
    logInfo("Crittercism.EndTransaction: " + name);
    // Ending, failing and cancelling differ just in the stage passed on.
    CrashReports::current().finishTransaction(name, CrashReports::Stage::Ended);
}

void Crittercism::FailTransaction(const std::string& name)
{
    logInfo("Crittercism.FailTransaction: " + name);
    CrashReports::current().finishTransaction(name, CrashReports::Stage::Failed);
}

void Crittercism::CancelTransaction(const std::string& name)
{
    logInfo("Crittercism.CancelTransaction: " + name);
    CrashReports::current().finishTransaction(name, CrashReports::Stage::Cancelled);
}

int Crittercism::GetTransactionValue(const std::string& name)
{
    return CrashReports::current().transactionValue(name);
}

void Crittercism::SetTransactionValue(const std::string& name, int i)
{
    CrashReports::current().setTransactionValue(name, i);
}

// Sends the trail of Breadcrumbs down the same path, so code that includes just that header
// reaches the same receivers.
void Breadcrumbs::leave(const std::string& breadcrumb)
{
    Crittercism::LeaveBreadcrumb(breadcrumb);
}

} // namespace casino
