#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "platform/device/DeviceBridge.h"

namespace platform {

/// The crash reporter: the user's latest steps, exceptions and named transactions. They stay on the device.
class CrashReports {
public:
    struct Report {
        std::string name;
        std::string reason;
        std::string stack;
        bool wasHandled = true;
    };

    enum class Stage { Begun, Ended, Failed, Cancelled };

    struct Transaction {
        Stage stage = Stage::Begun;
        int value = -1;
    };

    static CrashReports& current() { return DeviceBridge::service<CrashReports>(); }

    void start(std::string newAppId) { appId = std::move(newAppId); }

    void leaveBreadcrumb(std::string text);
    void report(Report exception);

    void beginTransaction(const std::string& name) { transactions.set(name, Transaction()); }

    /// A transaction that is not under way is left alone.
    void finishTransaction(const std::string& name, Stage stage);
    void setTransactionValue(const std::string& name, int value);

    /// -1 without one.
    int transactionValue(const std::string& name) const { return transactions.valueOr(name).value; }

    std::string appId;
    std::string userName;
    OrderedMap<std::string, std::string> metadata;
    List<std::string> breadcrumbs;
    List<Report> reports;
    OrderedMap<std::string, Transaction> transactions;
};

} // namespace platform
