/*
 * Collects the features' readers of the global data and runs them in an order worked out from
 * their names and the readers they wait for. Registrations fill one shared registry; the first
 * request for the order sorts it and caches the result, and readAll then calls each reader with
 * the whole document. A set that cannot be ordered throws a Fault before any reader has run.
 */
#include "core/data/GlobalDataReaders.h"

#include "platform/base/Fault.h"

#include <algorithm>
#include <set>

namespace casino {

namespace {

struct Registry {
    List<GlobalDataReader> readers;
    List<std::string> order;
    bool ordered = false;
};

// Built on first use, because registrations run during static initialization, when a plain global
// in this file might not be constructed yet.
Registry& registry()
{
    static Registry all;
    return all;
}

const GlobalDataReader* find(const List<GlobalDataReader>& readers, const std::string& name)
{
    const auto found = std::ranges::find(readers, name, &GlobalDataReader::name);
    return found == readers.end() ? nullptr : &*found;
}

} // namespace

bool GlobalDataReaders::add(
    std::string name, std::initializer_list<const char*> after, void (*read)(const Shared<JSON>&))
{
    GlobalDataReader reader{std::move(name), {}, read};
    for (const char* earlier : after)
        reader.after.push_back(earlier);
    registry().readers.push_back(std::move(reader));
    // A late registration makes the cached order stale, so the next call to order sorts again.
    registry().ordered = false;
    // The result only gives the registration macro a value to initialize its static with.
    return true;
}

// With "b" and "c" waiting for nothing and "a" waiting for "b", the ready set starts as b, c.
// Taking b makes a ready, and a sorts before c, so the order is b, a, c.
List<std::string> GlobalDataReaders::orderOf(const List<GlobalDataReader>& readers)
{
    std::set<std::string> names;
    for (const GlobalDataReader& reader : readers) {
        if (!names.insert(reader.name).second)
            throw Fault("Two global data readers are named \"" + reader.name + "\"");
    }
    // Checked once all names are known, so a reader may name one registered later. It also means
    // that find cannot return null in the walk below.
    for (const GlobalDataReader& reader : readers) {
        for (const std::string& earlier : reader.after) {
            if (!names.contains(earlier))
                throw Fault("The global data reader \"" + reader.name + "\" is read after \"" + earlier
                    + "\", which no reader is named");
        }
    }

    // Kahn's walk, taking the ready reader first by name, so the order depends on the names alone and not on the
    // order in which the linker runs the registrations.
    List<std::string> order;
    std::set<std::string> done;
    std::set<std::string> ready;
    auto isReady = [&](const GlobalDataReader& reader) {
        return std::ranges::all_of(reader.after, [&](const std::string& earlier) { return done.contains(earlier); });
    };
    for (const GlobalDataReader& reader : readers) {
        if (isReady(reader))
            ready.insert(reader.name);
    }
    while (!ready.empty()) {
        const std::string next = *ready.begin();
        ready.erase(ready.begin());
        done.insert(next);
        order.push_back(next);
        for (const GlobalDataReader& reader : readers) {
            if (!done.contains(reader.name) && !ready.contains(reader.name) && isReady(reader))
                ready.insert(reader.name);
        }
    }
    if (order.size() == readers.size())
        return order;

    // What is left waits on itself through at least one cycle; follow the waits from any of it until a name repeats.
    const GlobalDataReader* reader = nullptr;
    // Any reader not done will do as a start: the walk ended with nothing ready, so each one left
    // has at least one unfinished reader to follow.
    for (const GlobalDataReader& candidate : readers) {
        if (!done.contains(candidate.name)) {
            reader = &candidate;
            break;
        }
    }
    List<std::string> path;
    while (std::ranges::find(path, reader->name) == path.end()) {
        path.push_back(reader->name);
        for (const std::string& earlier : reader->after) {
            if (!done.contains(earlier)) {
                reader = find(readers, earlier);
                break;
            }
        }
    }
    // The last step closes the cycle. If a waits for b, b for c and c for a, the path is a, b, c
    // and reader is a again, so the message names c and a.
    throw Fault("The global data reader \"" + path.back() + "\" is read after \"" + reader->name
        + "\", which waits for it in turn, so neither can be read first");
}

const List<std::string>& GlobalDataReaders::order()
{
    Registry& all = registry();
    if (!all.ordered) {
        all.order = orderOf(all.readers);
        all.ordered = true;
    }
    return all.order;
}

void GlobalDataReaders::readAll(const Shared<JSON>& data)
{
    for (const std::string& name : order())
        find(registry().readers, name)->read(data);
}

} // namespace casino
