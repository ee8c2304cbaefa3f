#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <optional>

/// Captioned strips of nodes, laid out in rows like words on a page.
class ContactSheet {
public:
    explicit ContactSheet(float zoom) : _zoom(zoom) {}

    /// Shows the nodes side by side, each with `area` around its position cut out for it.
    void add(const std::string& caption, const std::vector<engine::Node*>& nodes, const engine::Rect& area);
    /// Nothing when there is no GL.
    std::optional<engine::Image> draw();
    /// How many strips it shows.
    int count() const { return _count; }

private:
    float _zoom;
    engine::RefPtr<engine::Node> _page = engine::Node::create(); ///< grows downwards from its origin
    engine::Vec2 _cursor;
    float _bottom = 0;
    int _count = 0;
};
