#pragma once

#include "sdk/util/ExceptionPtr.h"

namespace sdk {

/// What a program wrote and how it ended, or the exception that kept it from running.
struct CommandLineResults {
    int ExitCode = 0;
    std::string StdOut;
    std::string StdErr;
    std::string CombinedOutput;
    ExceptionPtr Exception;
};

/// Runs a program to its end, without a shell. The arguments are split at blanks outside double quotes.
namespace CommandLine {

/// No platform of ours opens a console window for a program, so `showCmdWindow` changes nothing.
CommandLineResults RunSpecific(const std::string& command, const std::string& arguments, bool showCmdWindow);
CommandLineResults Run(const std::string& command, const std::string& arguments);
CommandLineResults RunAndThrowOnError(const std::string& command, const std::string& arguments);

} // namespace CommandLine

} // namespace sdk
