#pragma once

#include "board/model/BoardTypes.h"
#include "engine/scene/Node.h"

/// The hat under an ingredient exit.
class IngredientHat : public engine::Node {
public:
    virtual void runNormalAnimation() = 0;
    /// An ingredient of that kind drops in. `done` is called exactly once, also when there is nothing to show.
    virtual void runDropAnimation(int ingredientKind, std::function<void()> done) = 0;
};

/// A text that floats over a cell.
class FloatingLabel : public engine::Node {
public:
    /// Shows the text for a moment; then the label removes itself.
    virtual void setString(const std::string& text) = 0;
};

/// What the board view needs from the screen around it, beyond the BoardHud that the board itself talks to.
class BoardViewHost {
public:
    virtual ~BoardViewHost() = default;

    /// The scale at which the board fits the screen. Called while the view is built.
    virtual void setBoardScale(float scale) = 0;
    /// Called while the view is built. This and the next give an autoreleased node, or null for none.
    virtual IngredientHat* createRabbitHat() = 0;
    virtual FloatingLabel* createScoreLabel(GameItemType type, AnimalTypeConfig color) = 0;
};
