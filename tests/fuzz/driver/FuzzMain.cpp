// The entry points of libFuzzer. CASINO_FUZZ_TARGET names the reader that this run feeds.
#include "tests/fuzz/targets/FuzzTarget.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// LLVMFuzzerInitialize sets this or ends the process, so LLVMFuzzerTestOneInput uses it without a
// null check. It points into the registry's vector, which the FUZZ_TARGET statics have filled
// before the search.
const casino::fuzz::FuzzTarget* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("CASINO_FUZZ_TARGET");
    chosen = name ? casino::fuzz::findFuzzTarget(name) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "Set CASINO_FUZZ_TARGET to one of:");
        for (const casino::fuzz::FuzzTarget& target : casino::fuzz::fuzzTargets())
            std::fprintf(stderr, " %s", target.name.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A view of the fuzzer's buffer, not a copy, so it holds only during this call.
    chosen->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
