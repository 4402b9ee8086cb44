#pragma once

#include "economy/core/EconomyLog.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace economy {

/// Every line of the log, whatever its level.
class AllLines : public casino::Counted {
public:
    AllLines() { casino::LogOutput::addListener({this, &AllLines::record}); }
    ~AllLines() override { casino::LogOutput::removeListener({this, &AllLines::record}); }
    std::string text;

private:
    void record(casino::LogLevel, const std::string& message) { text += message + "\n"; }
};

/// Turns the economy log on, and collects its warnings and errors.
class EconomyTest : public testing::Test {
public:
    EconomyTest() { EconomyLog::EnableLogging(); }
    ~EconomyTest() override { EconomyLog::DisableLogging(); }

    /// The warnings and errors since the last call.
    std::string warnings() { return log.take(); }

private:
    casino::LogRecorder log;
};

} // namespace economy
