#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace engine {

/// A small animated tree of nodes, made of what NodeFileData reads.
struct NodeFile {
    RefPtr<Node> node;
    /// Run it on `node` to play the timeline from its start, for ever.
    RefPtr<Action> loop;
    std::map<const Node*, std::string> customProperties;

    /// Nothing, with a log line that names it, when the file is missing or malformed.
    static std::optional<NodeFile> load(const std::string& path);

    /// The text that the file attaches to one of its nodes.
    std::string getCustomProperty(const Node* owner) const;
};

} // namespace engine
