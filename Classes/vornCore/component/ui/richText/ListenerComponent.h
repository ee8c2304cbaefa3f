#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace cc {

/// Makes a node a link, for as long as it is that node's child. It hears touches before the scene does, and swallows
/// none.
class ListenerComponent : public engine::Node {
public:
    using OpenUrl = std::function<void(const std::string&)>;
    static constexpr const char* kName = "link";

    /// The caller adds it to `node`.
    static ListenerComponent* create(engine::Node* node, std::string url, OpenUrl openUrl);
    ListenerComponent(engine::Node* node, std::string url, OpenUrl openUrl);
    ~ListenerComponent() override;

private:
    bool isHit(const engine::Touch& touch) const;

    engine::WeakPtr<engine::Node> _node;
    engine::RefPtr<engine::TouchListener> _listener;
};

} // namespace cc
