#include "tools/assetc/core/Step.h"

#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/core/SourceTree.h"

namespace assetc {

std::string Step::read(const std::string& path)
{
    _inputs.emplace(path, _tree.fingerprint(path));
    if (auto bytes = _tree.read(path))
        return std::move(*bytes);
    throw SourceError("cannot read " + path);
}

Json Step::json(const std::string& path)
{
    if (!_documents.contains(path))
        _documents.emplace(path, Json::parse(read(path), path));
    return _documents.at(path);
}

std::vector<std::string> Step::list(const std::string& pattern)
{
    _inputs.emplace(pattern, _tree.fingerprint(pattern));
    return _tree.list(pattern);
}

void Step::write(const std::string& path, std::string bytes)
{
    if (path.empty() || path.starts_with('/') || ("/" + path).find("/../") != std::string::npos)
        throw SourceError("\"" + path + "\" is not a path inside the resources");
    if (!_outputs.emplace(path, std::move(bytes)).second)
        throw SourceError(path + " is written twice");
}

void Step::need(const std::vector<std::string>& paths, const Json& where)
{
    std::string key, names;
    for (const std::string& path : paths) {
        key.append(key.empty() ? "" : "|").append(path);
        names.append(names.empty() ? "\"" : "\" or \"").append(path);
    }
    _needs.emplace(key, where.mistake("no source makes " + names + "\""));
}

void Step::finish() const
{
    for (const auto& [path, document] : _documents)
        document.rejectUnknownKeys();
}

} // namespace assetc
