#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/TmxData.h"

namespace engine {

/// Shows a TMX map: its tile layers, image layers and tile objects, each layer a child of that name at z 0, 1, 2...
/// The content size is the map's, and the origin its bottom left.
class TmxMap : public Node {
public:
    /// Null, with a log line, when the file is missing or malformed. A missing image costs only its tiles.
    static TmxMap* create(const std::string& path);
    explicit TmxMap(TmxData data);

    const TmxData& getData() const { return _data; }
    /// Null when there is none of that name.
    const TmxLayer* getObjectGroup(std::string_view name) const
    {
        return _data.findLayer(TmxLayer::Kind::Objects, name);
    }

private:
    TmxData _data;
};

} // namespace engine
