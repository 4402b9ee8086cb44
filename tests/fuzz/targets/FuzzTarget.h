#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace casino::fuzz {

/// One reader of bytes from outside the game, fed whatever the fuzzer makes up.
///
/// A target returns normally for input that the reader refuses as it is meant to (by logging, giving nothing or
/// throwing a `Fault`); a crash, a sanitizer's report, a broken check or any other exception is a fault in the reader.
struct FuzzTarget {
    std::string name;
    std::function<void(std::string_view)> run;
};

const std::vector<FuzzTarget>& fuzzTargets();
const FuzzTarget* findFuzzTarget(std::string_view name);

/// Fails loudly, in the fuzzer and in tests alike, when a reader breaks a promise that it makes.
void require(bool condition, const char* promise);

struct FuzzTargetRegistration {
    FuzzTargetRegistration(std::string name, std::function<void(std::string_view)> run);
};

/// Sets up, once, what most readers need: an engine without a window, and a log that prints nothing.
void prepareEngine();

} // namespace casino::fuzz

#define CASINO_FUZZ_CONCAT2(a, b) a##b
#define CASINO_FUZZ_CONCAT(a, b) CASINO_FUZZ_CONCAT2(a, b)
/// Defines a target; its body reads `bytes`.
#define FUZZ_TARGET(name)                                                                                              \
    static void CASINO_FUZZ_CONCAT(fuzz_, name)(std::string_view bytes);                                               \
    static const ::casino::fuzz::FuzzTargetRegistration CASINO_FUZZ_CONCAT(fuzzRegistration_, name)(                   \
        #name, CASINO_FUZZ_CONCAT(fuzz_, name));                                                                       \
    static void CASINO_FUZZ_CONCAT(fuzz_, name)(std::string_view bytes)
