#pragma once

#include "engine/scene/Node.h"

namespace host {

/// Asks whether to quit, over the running scene, and takes every touch meanwhile.
class QuitDialog : public engine::Node {
public:
    /// Opens the dialog; asked again while it is open, as by the back key, closes it.
    static void open();
    /// Null when it is not open.
    static QuitDialog* find();

    QuitDialog();
    engine::Node* getStayButton() const { return _stay; }
    engine::Node* getQuitButton() const { return _quit; }

private:
    void onTap(engine::Vec2 start, engine::Vec2 end);

    engine::RefPtr<engine::Node> _stay;
    engine::RefPtr<engine::Node> _quit;
};

} // namespace host
