#pragma once

#include "core/Prelude.h"

#include <initializer_list>

namespace casino {

class JSON;

/// One feature's reading of the global data into its own tables. It runs after the readers that it names, because it
/// looks things up in their tables or must show after them.
struct GlobalDataReader {
    std::string name;
    List<std::string> after;
    void (*read)(const Shared<JSON>& data);
};

/// The readers of the global data, each registered by its feature in its own file, so that no file lists them all.
class GlobalDataReaders {
public:
    static bool add(std::string name, std::initializer_list<const char*> after, void (*read)(const Shared<JSON>&));

    /// The readers' names in the order that they run: each after those it names, and otherwise by name. Worked out on
    /// the first call; a reader named that none has, two names of one reader or a cycle is a Fault that names both.
    static const List<std::string>& order();

    /// Every reader in order, with the whole document.
    static void readAll(const Shared<JSON>& data);

    /// The same order worked out for any set of readers, for the check above and its tests.
    static List<std::string> orderOf(const List<GlobalDataReader>& readers);
};

} // namespace casino

/// Registers the function as the reader of the global data of that name, to run after the readers named after it.
#define REGISTER_GLOBAL_DATA_READER(name, function, ...)                                                               \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(globalDataReader) =                                             \
        ::casino::GlobalDataReaders::add(name, {__VA_ARGS__}, function)
