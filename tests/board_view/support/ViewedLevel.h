#pragma once

#include "board/model/GameBoardLogic.h"
#include "board_view/BoardViewHost.h"
#include "board_view/GameBoardView.h"
#include "tools/board_sim/headless/RecordingHud.h"
#include "tools/drive/board/TouchBot.h"

struct LevelConfig;

namespace test {

/// Loads what the board draws with from the built resources, as the game does when it starts.
void loadBoardResources();

/// The screen around a board view, without forms.
class StandInHud : public RecordingHud, public BoardViewHost {
public:
    using RecordingHud::RecordingHud;

    void popUpFormGoal() override;
    void setAllTouchEnable(bool on) override { view->setTouchEnable(on); }

    void setBoardScale(float scale) override { boardScale = scale; }
    IngredientHat* createRabbitHat() override;
    FloatingLabel* createScoreLabel(GameItemType, AnimalTypeConfig) override;

    GameBoardView* view = nullptr;
    float boardScale = 0;
    int hats = 0;
    std::vector<std::string> labels;
};

/// A level on the real view, in the running scene.
class ViewedLevel {
public:
    /// Builds it and starts it, without running a frame.
    explicit ViewedLevel(const LevelConfig& config, int seed = 1);
    ~ViewedLevel();

    GameBoardView& view() const { return *_view; }
    GameBoardLogic& board() const { return _view->getBoardLogic(); }
    engine::Vec2 pointOf(IntCoord cell) const { return board().getGameItemWorldPosInView(cell); }
    bool isOver() const { return !hud.passes.empty() || !hud.failures.empty(); }

    void step(int frames = 1);
    /// Runs until the view takes touches or the level is over. False when that takes more than five minutes.
    bool runToRest();
    /// Has a bot play to the end, and calls `atRest` before each move. False when the level gets stuck.
    bool play(Bot::Style style, const std::function<void()>& atRest = {});

    /// One frame of the game; by default a step, with nothing drawn.
    std::function<void()> frame;
    BoardTimers clock;
    StandInHud hud{clock};

private:
    engine::RefPtr<GameBoardView> _view;
    int _seed;
};

} // namespace test
