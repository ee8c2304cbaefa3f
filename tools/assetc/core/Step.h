#pragma once

#include "tools/assetc/core/Json.h"

#include <map>
#include <string>
#include <vector>

namespace assetc {

class SourceTree;

/// One run of a compiler. All its reading and writing goes through here, which is how the build knows when to run it
/// again. Steps run in parallel, so compilers share no mutable state.
class Step {
public:
    Step(const SourceTree& tree, std::vector<std::string> sources) : _tree(tree), _sources(std::move(sources)) {}

    /// The sorted files that this step compiles, relative to the folder of sources.
    const std::vector<std::string>& sources() const { return _sources; }
    /// The only file of a step of `Grouping::EachFile`.
    const std::string& source() const { return _sources.front(); }

    /// Any source, or by absolute path a file of the system. Throws SourceError when there is none.
    std::string read(const std::string& path);
    /// Keys of the document that the step never asks for fail it when it ends.
    Json json(const std::string& path);
    /// The sorted sources that match a shell pattern, whose `*` also matches slashes.
    std::vector<std::string> list(const std::string& pattern);

    /// `path` is relative to the folder of resources. Nothing reaches the disk unless the whole step succeeds.
    void write(const std::string& path, std::string bytes);

    /// A file of the resources that `where` names, which this step or another must make, or the build fails there.
    void need(const std::string& path, const Json& where) { need(std::vector{path}, where); }
    /// One of these files, at least.
    void need(const std::vector<std::string>& paths, const Json& where);

    /// The last check of a step: throws SourceError for an unknown key.
    void finish() const;
    /// The fingerprint of every file and pattern that the step used.
    const std::map<std::string, std::string>& inputs() const { return _inputs; }
    const std::map<std::string, std::string>& outputs() const { return _outputs; }
    /// Each needed file, or files between "|", with the mistake to report when no step makes one.
    const std::map<std::string, std::string>& needs() const { return _needs; }

private:
    const SourceTree& _tree;
    std::vector<std::string> _sources;
    std::map<std::string, Json> _documents;
    std::map<std::string, std::string> _inputs;
    std::map<std::string, std::string> _outputs;
    std::map<std::string, std::string> _needs;
};

} // namespace assetc
