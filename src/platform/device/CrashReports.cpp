#include "platform/device/CrashReports.h"

namespace platform {

namespace {

constexpr int entriesKept = 100;

template <typename T>
void keepLatest(List<T>& entries, T entry)
{
    if (entries.count() == entriesKept)
        entries.removeAt(0);
    entries.push_back(std::move(entry));
}

} // namespace

void CrashReports::leaveBreadcrumb(std::string text)
{
    keepLatest(breadcrumbs, std::move(text));
}

void CrashReports::report(Report exception)
{
    keepLatest(reports, std::move(exception));
}

void CrashReports::finishTransaction(const std::string& name, Stage stage)
{
    if (Transaction* transaction = transactions.find(name); transaction && transaction->stage == Stage::Begun)
        transaction->stage = stage;
}

void CrashReports::setTransactionValue(const std::string& name, int value)
{
    if (Transaction* transaction = transactions.find(name))
        transaction->value = value;
}

} // namespace platform
