#pragma once

#include "board/model/IntCoord.h"
#include "board/outside/BoardHud.h"
#include "board_view/BoardViewHost.h"
#include "vornCore/component/ui/UICustomBase.h"

class GameBoardLogic;
class GameBoardView;
class LevelTargetPanel;
class ScoreProgressBar;
struct LevelMapMeta;

namespace vorn {

/// "battleui": the screen around the board. Building it builds and starts the level `GameData::levelId`.
///
/// Without such a level it has no board, and returns to the world map.
class UIFormGame : public cc::CreateSimpleT<UIFormGame, cc::UICustomBase>, public BoardHud, public BoardViewHost {
public:
    static constexpr const char* kFormName = "battleui";
    /// How far the pause button was raised to clear the banner ad.
    static inline float SettingsDelY = 0;

    /// The running scene's, or null.
    static UIFormGame* find();
    explicit UIFormGame(cc::CustomControlCreateFuncParameters&& parameters);

    GameBoardView* getBoardView() const { return _boardView; }
    LevelTargetPanel* getTargetPanel() const { return _targetPanel; }

    // ---- Starting (UIFormGame.cpp)

    /// Starts the level again in place. Whatever the last run had under way is dropped.
    void replayGame();
    void playLevelTargetPanelAnim(Completion done) override;
    /// For a level without targets whose goal is its score: shows the first star's score in this form or in the goal
    /// pop-up.
    void showScoreGoal(cc::UIBase& form) const;
    void popUpFormGoal() override;
    /// What follows the goal pop-up: the four steps below, and then touches are on.
    void startPlay();
    void setGameBoardViewVisibleTrue();
    void showOpening(Completion then);
    /// Shows the level's guide, if it has one that has not been seen.
    void doGuide(Completion then);
    void usePrevProp(Completion then);

    // ---- Play (UIFormGamePlay.cpp)

    void setAllTouchEnable(bool enabled) override;
    void setbtSettingPauseEnable(bool enabled);
    bool isPlayerKeptWaiting() const override;
    void refreshScore() override;
    void setMoveCountCallback(int count) override { showRemainStepsBlock(count); }
    void showRemainStepsBlock(int count);
    void setTargetNumber(OrderKey target, int remaining, engine::Vec2 from, int extra) override;
    void clearBlackBottom() override;

    void showComboBanner(std::string_view animation, std::string_view particles) override;
    void playRefreshEffect() override;
    void playAddMoveEffect() override;
    /// A streak flies from the move counter to the cell.
    void playBonusStepAnimation(IntCoord cell, Completion done);
    void setMoveEffect();
    void removeMoveEffect();

    // For the guides. Points are in the world.
    engine::Vec2 convertIntCoordToPos(IntCoord cell) const;
    IntCoord covertPosToIntCoord(engine::Vec2 point) const;
    void handleTouchBegin(engine::Vec2 point);
    void handleTouchMove(engine::Vec2 point);
    void handleTouchEnd(engine::Vec2 point);

    void setBoardScale(float scale) override;
    IngredientHat* createRabbitHat() override;
    FloatingLabel* createScoreLabel(GameItemType type, AnimalTypeConfig color) override;

    // ---- The level's end (UIFormGameEnd.cpp)

    void showBonusTime(Completion done) override;
    void passLevel(int score) override;
    void popUpFormRetry(bool mayContinue) override;
    /// Grants the continue.
    void addMoreMove();

private:
    static constexpr int kBoardZ = 67;
    static constexpr int kEffectZ = 10000;

    GameBoardLogic& board() const;
    const LevelMapMeta& meta() const;
    bool isBossLevel() const;
    void listenFor(const char* refresh, void (UIFormGame::*handler)());

    void initGame();
    void initUI();
    void initTargetPanel();
    void initPauseButton();
    engine::Node* addMoveParticles(const std::string& group);
    void playBanner(const std::string& skeleton, const std::string& animation, const std::string& particles,
                    engine::Vec2 position, Completion done = {});

    void saveScore(int score);
    void closeWonBoard();
    void returnToMapAtOnce();
    void reportLoss() const;
    void offerContinue();
    void openRetry();

    int _level = 1;
    engine::RefPtr<GameBoardView> _boardView;
    engine::RefPtr<ScoreProgressBar> _scoreBar;
    engine::RefPtr<LevelTargetPanel> _targetPanel;
    int _startMoves = 0;
    bool _reviveAvailable = true;
    bool _touchesEnabled = false;
    /// Guards what one run of the level defers.
    engine::Lifetime _run;
};

} // namespace vorn
