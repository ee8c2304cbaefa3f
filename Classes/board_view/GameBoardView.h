#pragma once

#include "board/model/BoardTypes.h"
#include "board/model/Grid.h"
#include "engine/scene/Node.h"

#include <memory>

class BoardBorder;
class BoardPresenter;
class BoardViewHost;
class DigStrip;
class GameBoardLogic;
class InteractionController;
class ItemView;

/// One level's board on screen. It owns the board, is its display, runs its frames and hands it the player's touches.
///
/// To play: create the view, add it to the scene, give the board its HUD and services, and call the board's
/// onGameInit(). The items stay unseen until showOpening(), and touches are ignored until setTouchEnable(true).
class GameBoardView : public engine::Node {
public:
    /// `host` must outlive the view's time in the scene.
    static GameBoardView* createByGameBoardLogic(std::unique_ptr<GameBoardLogic> board, BoardViewHost& host);
    GameBoardView(std::unique_ptr<GameBoardLogic> board, BoardViewHost& host);
    ~GameBoardView() override;

    GameBoardLogic& getBoardLogic() const { return *_board; }

    /// Reveals the cells in rings from the middle.
    void showOpening(std::function<void()> then);
    /// Fades the cells out in a sweep.
    void showClosing(std::function<void()> then);
    void showItemClosing(IntCoord cell, float delay);

    // Touches, at world points. They count only while they are enabled and the board waits for a move.
    void setTouchEnable(bool enabled) { _touchEnabled = enabled; }
    bool isTakingTouches() const;
    bool handleTouchBegin(engine::Vec2 point);
    void handleTouchMove(engine::Vec2 point);
    void handleTouchEnd(engine::Vec2 point);
    /// May lie outside the board.
    IntCoord touchAt(engine::Vec2 point) const;
    /// Arms a prop; true when it now waits for a touch. The shuffle is used at once.
    bool showUseProp(PropId prop);
    InteractionController& getInteractionController() const { return *_interactionController; }

    // Requests that need no touch.
    bool trySwapItem(IntCoord first, IntCoord second);
    void touchLineWrapItem(IntCoord cell);
    bool useProp(PropId prop, IntCoord first = {}, IntCoord second = {});

    /// The centre of a cell, in the view's own space.
    static engine::Vec2 getGameItemPosInView(IntCoord cell);
    static float getActionTime(int frames);
    static float getDistance(engine::Vec2 first, engine::Vec2 second);

    // The parts of the picture.
    ItemView& getItemView(IntCoord cell) const { return *_itemViews[cell]; }
    /// The parent of everything that lies on the floor tiles. Its space is the view's.
    engine::Node& getItemLayer() const { return *_itemLayer; }
    BoardBorder& getBorder() const { return *_border; }
    DigStrip& getDigStrip() const { return *_digStrip; }
    BoardViewHost& getHost() const { return _host; }

    /// Builds every cell anew, after the board has replaced its grids.
    void reInitByGameBoardLogic();
    /// Outlines the gold floors as they are now.
    void updateGoldBlock();
    /// Brings the z-orders of a cell's layers up to date.
    void updateBaseMapViewItem(IntCoord cell);
    void hideAllItem();
    /// Pops the coloured items in.
    void animalStartTimeScale();
    /// Lets the cell's animal shimmer if `draw`, a random number below 400, is one of the ten lucky ones.
    void randColorType(int draw, IntCoord cell);

    void update(float seconds) override;

private:
    void initWithBoardLogic();
    void buildItemViews();
    void cleanAllItemSprite();
    void resizeToFitScreen();
    void registerAll();
    void updateRandColor();

    std::unique_ptr<GameBoardLogic> _board;
    BoardViewHost& _host;
    engine::RefPtr<engine::Node> _itemLayer;
    Grid<std::unique_ptr<ItemView>> _itemViews;
    std::unique_ptr<BoardBorder> _border;
    engine::RefPtr<DigStrip> _digStrip;
    std::unique_ptr<BoardPresenter> _presenter;
    std::shared_ptr<InteractionController> _interactionController;
    int _idleCounter = 0;
    bool _touchEnabled = false;
};
