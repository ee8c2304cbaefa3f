#pragma once

#include "board_view/BoardViewHost.h"

namespace cc {
class Rig;
}

/// The hat that the rabbits of an ingredient level drop into. It shows nothing until it is first asked to play.
class RabbitHat : public IngredientHat {
public:
    static RabbitHat* create() { return engine::makeAutoreleased<RabbitHat>(); }

    void runNormalAnimation() override;
    /// A rabbit that drops in while another is dropping takes over, and both are reported at its end.
    void runDropAnimation(int gender, std::function<void()> done) override;

private:
    cc::Rig* getRig();
    void finishDrop();

    engine::RefPtr<cc::Rig> _rig;
    std::vector<std::function<void()>> _waiting;
};
