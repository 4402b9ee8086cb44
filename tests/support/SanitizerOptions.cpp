// The address sanitizer's settings for the test programs. An option named in ASAN_OPTIONS takes precedence.

/// Every allocation keeps the stack that made it, to name it in a report. Ten frames reach well into the code that
/// asked for the memory, and a walk of the default thirty at each of the game's many allocations costs the tests a
/// few percent of their time. ASAN_OPTIONS=malloc_context_size=30 gives the longer stacks back.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=10";
}
