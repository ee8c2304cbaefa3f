/*
 * Shows a GameBoardLogic as a scene node, runs it frame by frame and turns touches into
 * interactions. Setup makes the presenter the board's display, builds the item views, paints the
 * border and fits the node to the screen. From then on update runs the board, and touches reach
 * the interaction controller only while the board waits for the player. Calls for swaps and props
 * are passed on to the board or the controller.
 */
#include "board_view/GameBoardView.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board/touch/InteractionController.h"
#include "board_view/BoardViewHost.h"
#include "board_view/board/BoardBorder.h"
#include "board_view/board/BoardPresenter.h"
#include "board_view/board/DigStrip.h"
#include "board_view/item/ItemView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <cstdlib>

using engine::Vec2;

namespace {

// The parts of the screen's height that the HUD keeps for itself.
constexpr float kTopBand = 350.f / 1280;
constexpr float kBottomBand = 250.f / 1280;
constexpr float kSideMargins = 12;
/// Each row or column that a board lacks makes it this much smaller than would fit.
constexpr double kShrinkPerMissingLine = 0.95;

// The idle shimmer: now and then, a few of the animals.
constexpr int kShortestIdleFrames = 180;
constexpr int kIdleFramesSpread = 121;
// A draw runs from 0 to 399 and wins below 10, so an animal shimmers one time in 40.
constexpr int kShimmerDraws = 400;
constexpr int kLuckyShimmerDraws = 10;

// A board two lines short of the most gets 0.95 * 0.95, about 0.9, of the scale that would fill
// the room. The number of lines must not be 0, as it divides.
float scaleToFit(float room, int lines, int mostLines)
{
    return room / float(lines * kCellSize) * float(std::pow(kShrinkPerMissingLine, mostLines - lines));
}

} // namespace

GameBoardView* GameBoardView::createByGameBoardLogic(std::unique_ptr<GameBoardLogic> board, BoardViewHost& host)
{
    auto* view = engine::makeAutoreleased<GameBoardView>(std::move(board), host);
    view->initWithBoardLogic();
    return view;
}

// The controller gets the board through the member, since the parameter is empty after the move.
GameBoardView::GameBoardView(std::unique_ptr<GameBoardLogic> board, BoardViewHost& host)
    : _board(std::move(board)), _host(host), _itemLayer(Node::create()),
      _border(std::make_unique<BoardBorder>(*this, *_itemLayer)), _digStrip(engine::makeRef<DigStrip>()),
      _presenter(std::make_unique<BoardPresenter>(*this)),
      _interactionController(InteractionController::create(*_board))
{
}

// Deleting what the unique_ptr members hold needs the complete types, which the includes above
// bring in.
GameBoardView::~GameBoardView() = default;

// The order counts: the item views must exist before they are hidden, and the border is painted
// before resizeToFitScreen asks for its extent. The items end up hidden, for showOpening to bring
// in.
void GameBoardView::initWithBoardLogic()
{
    _board->setDisplay(_presenter.get());
    addChild(_itemLayer);
    addChild(_digStrip);
    buildItemViews();
    _border->paintBorder(_board->cells, _host);
    resizeToFitScreen();
    registerAll();
    _interactionController->init();
    hideAllItem();
}

void GameBoardView::buildItemViews()
{
    for (const IntCoord at : _itemViews.positions()) {
        _itemViews[at] = std::make_unique<ItemView>(*_itemLayer, at);
        _itemViews[at]->reInitByLogic(_board->items[at], _board->cells[at]);
    }
}

void GameBoardView::reInitByGameBoardLogic()
{
    // The old sprites go first, as buildItemViews replaces the views that hold them. The views
    // must exist by now, since each is dereferenced.
    cleanAllItemSprite();
    buildItemViews();
}

void GameBoardView::cleanAllItemSprite()
{
    for (const auto& view : _itemViews)
        view->removeAllItemSprites();
}

void GameBoardView::resizeToFitScreen()
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size screen = director.getVisibleSize();
    // The two bands leave 680 of 1280 parts, so a screen 1280 high has 680 for the board.
    const float bandHeight = screen.height * (1 - kTopBand - kBottomBand);
    const auto [rows, cols] = _border->getExtent();
    const float scale =
        std::min(scaleToFit(screen.width - kSideMargins, cols, kBoardCols), scaleToFit(bandHeight, rows, kBoardRows));

    const IntCoord first = _border->getFirstCell();
    // The extent counts cells, so 9 rows that start at row 0 end at row 8.
    const Vec2 boardMiddle = midpointOf(first, first + IntCoord{rows - 1, cols - 1});
    const Vec2 bandMiddle(screen.width / 2, screen.height * kBottomBand + bandHeight / 2);
    // The board stands a cell higher than the middle, which leaves room for the hats below it.
    setPosition(director.getVisibleOrigin() + bandMiddle - (boardMiddle - Vec2(0, kCellSize)) * scale);
    setScale(scale);
    _host.setBoardScale(scale);
}

void GameBoardView::registerAll()
{
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](engine::Touch& touch) { return handleTouchBegin(touch.location); };
    listener->onTouchMoved = [this](engine::Touch& touch) { handleTouchMove(touch.location); };
    listener->onTouchEnded = [this](engine::Touch& touch) { handleTouchEnd(touch.location); };
    engine::EventDispatcher::getInstance().addListener(listener, this);
    scheduleUpdate();
}

void GameBoardView::update(float seconds)
{
    // The HUD may drop the view in answer to something that the board tells it.
    const engine::RefPtr<GameBoardView> alive(this);
    // Read before the frame runs, so that the views calm down on the change to waiting and not on
    // each frame spent waiting.
    const bool wasWaiting = _board->isWaitingOperation;
    _board->runFrame(seconds);
    if (_board->isWaitingOperation && !wasWaiting)
        for (const auto& view : _itemViews)
            view->calmDown();
    updateRandColor();
}

void GameBoardView::updateRandColor()
{
    // The status is tested first, so the counter rises only while playing. The limit is drawn anew
    // each time, from 180 to 300: after a reset the shimmer comes when the counter reads 181 at
    // the earliest and 301 at the latest.
    if (_board->playStatus != GamePlayStatus::Playing ||
        _idleCounter++ <= kShortestIdleFrames + std::rand() % kIdleFramesSpread)
        return;
    _idleCounter = 0;
    for (const IntCoord at : _board->items.positions())
        if (_board->items[at].itemType == GameItemType::Animal)
            randColorType(std::rand() % kShimmerDraws, at);
}

void GameBoardView::randColorType(int draw, IntCoord cell)
{
    if (draw < kLuckyShimmerDraws)
        getItemView(cell).playAnimalStaticStandEffect();
}

bool GameBoardView::isTakingTouches() const
{
    // Asked at each step of a touch, so a gesture that began on a waiting board is ignored once
    // the board is busy.
    return _touchEnabled && _board->isWaitingOperation;
}

bool GameBoardView::handleTouchBegin(Vec2 point)
{
    if (!isTakingTouches())
        return false;
    _interactionController->getCurrentInteraction().handleTouchBegin(point);
    return true;
}

void GameBoardView::handleTouchMove(Vec2 point)
{
    if (isTakingTouches())
        _interactionController->getCurrentInteraction().handleTouchMove(point);
}

void GameBoardView::handleTouchEnd(Vec2 point)
{
    if (isTakingTouches())
        _interactionController->getCurrentInteraction().handleTouchEnd(point);
}

IntCoord GameBoardView::touchAt(Vec2 point) const
{
    return _presenter->touchAt(point);
}

bool GameBoardView::showUseProp(PropId prop)
{
    return _interactionController->onUseProp(prop);
}

bool GameBoardView::trySwapItem(IntCoord first, IntCoord second)
{
    return _board->trySwapItem(first, second);
}

void GameBoardView::touchLineWrapItem(IntCoord cell)
{
    if (_board->canTouchSpecialItem(cell))
        _board->touchLineWrapItem(cell);
}

bool GameBoardView::useProp(PropId prop, IntCoord first, IntCoord second)
{
    return _interactionController->useProp(prop, first, second);
}

Vec2 GameBoardView::getGameItemPosInView(IntCoord cell)
{
    return cellCenter(cell);
}

float GameBoardView::getActionTime(int frames)
{
    return framesToSeconds(frames);
}

// The result is in the unit of the arguments. showOpening passes columns and rows, so points 3
// columns and 4 rows apart are 5 cells apart.
float GameBoardView::getDistance(Vec2 first, Vec2 second)
{
    return std::hypot(first.x - second.x, first.y - second.y);
}

void GameBoardView::updateGoldBlock()
{
    _border->updateGoldBlock(_board->cells);
}

void GameBoardView::updateBaseMapViewItem(IntCoord cell)
{
    getItemView(cell).updateZOrders();
}
