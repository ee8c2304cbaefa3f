#pragma once

#include "engine/scene/Node.h"

/// A button that shows a downloaded animation, and hands the animation's custom text to its callback when clicked.
class CsbButton : public engine::Node {
public:
    /// Loads `folder`/index.csb of the writable path, scaled to `target`. Null when that file, its node "rootNode" or
    /// the button's frame is missing.
    static CsbButton* createWithCsb(const char* folder, engine::Size target);

    void setCallback(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }

private:
    void listenTo(engine::Node* button, const std::string& text);

    std::function<void(const std::string&)> _callback;
};
