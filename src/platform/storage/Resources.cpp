/*
 * Finds content by its path below the content folder and keeps parsed documents in memory. data()
 * looks there first, then for a .json file, then asks the providers in the order they were added.
 * read() gives text instead, and listData() joins the files with the documents in memory. What
 * put() gives hides a .json file of the same path and outlasts forget().
 */
#include "platform/storage/Resources.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/OrderedMap.h"

#include <filesystem>
#include <set>

namespace platform::Resources {

namespace {

constexpr std::string_view dataEnding = ".json";

OrderedMap<std::string, Shared<const DataNode>> documents;
/// Those that put() gave, which cannot be made again.
std::set<std::string> given;

List<Provider>& providers()
{
    // Built on first use, so addProvider() can run while other globals are still being set up.
    static List<Provider> all;
    return all;
}

std::optional<std::string> fileAt(const std::string& path)
{
    const std::optional<std::string> file = Files::pathInside(folder(), path);
    return file && Files::exists(*file) && !Files::isFolder(*file) ? file : std::nullopt;
}

std::optional<std::string> fileFor(const std::string& path)
{
    // The path as it stands comes first, and a .json file wins over a .txt file of the same name.
    for (const char* ending : {"", ".json", ".txt"}) {
        if (std::optional<std::string> file = fileAt(path + ending))
            return file;
    }
    return std::nullopt;
}

std::optional<DataNode> produce(const std::string& path)
{
    const std::string name = path + std::string(dataEnding);
    if (const std::optional<std::string> file = fileAt(name)) {
        // A file that does not parse is an error that names it; the providers are not asked
        // instead.
        try {
            return DataNode::parse(Files::read(*file).value_or(""));
        } catch (const Fault& fault) {
            throw Fault(name + ": " + fault.what());
        }
    }
    for (const Provider provider : providers()) {
        if (std::optional<DataNode> made = provider(path))
            return made;
    }
    return std::nullopt;
}

void forgetDocuments()
{
    documents.clear();
    given.clear();
}

} // namespace

REGISTER_SHUTDOWN(forgetDocuments);

const std::string& folder()
{
    static const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    return path;
}

std::optional<std::string> read(const std::string& path)
{
    // Once a document is in memory its text comes from there and not from the file, so what put()
    // gave is honoured.
    if (const std::optional<std::string> file = fileFor(path); file && !documents.contains(path))
        return Files::read(*file);
    const Shared<const DataNode> document = data(path);
    return document ? std::optional(document->toText()) : std::nullopt;
}

bool exists(const std::string& path)
{
    // With no file, this may have a provider make the document, which is then kept.
    return fileFor(path) || data(path);
}

Shared<const DataNode> data(const std::string& path)
{
    if (!documents.contains(path)) {
        // A miss is not stored, so the next call searches again.
        if (std::optional<DataNode> document = produce(path))
            documents.set(path, makeShared<DataNode>(std::move(*document)));
    }
    return documents.valueOr(path);
}

Shared<const DataNode> dataWithoutKeeping(const std::string& path)
{
    if (const Shared<const DataNode> kept = documents.valueOr(path))
        return kept;
    std::optional<DataNode> document = produce(path);
    return document ? makeShared<DataNode>(std::move(*document)) : nullptr;
}

List<std::string> listData(const std::string& subfolder)
{
    List<std::string> paths;
    const std::optional<std::string> place = Files::pathInside(folder(), subfolder);
    for (const std::string& file : place ? Files::filesBelow(*place) : List<std::string>()) {
        if (file.ends_with(dataEnding))
            paths.push_back(Files::joinPath(subfolder, file.substr(0, file.size() - dataEnding.size())));
    }
    for (const auto& [path, document] : documents) {
        // The slash keeps `a` from matching `ab/c`.
        if (document && path.starts_with(subfolder + "/") && !paths.contains(path))
            paths.push_back(path);
    }
    return paths;
}

void put(const std::string& path, DataNode data)
{
    documents.set(path, makeShared<DataNode>(std::move(data)));
    given.insert(path);
}

void forget(const std::string& pathPrefix)
{
    for (const std::string& path : documents.keys()) {
        // The prefix is plain text, so here `a` does match `ab/c`.
        if (path.starts_with(pathPrefix) && !given.contains(path))
            documents.remove(path);
    }
}

bool addProvider(Provider provider)
{
    providers().push_back(provider);
    // The result lets a global's initialiser make the call.
    return true;
}

} // namespace platform::Resources
