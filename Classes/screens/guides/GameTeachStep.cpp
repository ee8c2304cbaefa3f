/*
 * Draws the overlay that the game's guide steps share and turns a step's text fields into a form,
 * board cells and rectangles in the world. showOverlay adds holes, tip and animation under tags of
 * their own; complete retires them by those tags and advances. Field numbers are either fixed or
 * counted from a type's Layout::tip. A look-up that fails goes through giveUp, which ends the
 * guide, and returns null or an empty list that the caller must test before going on.
 */
#include "screens/guides/GameTeachStep.h"

#include "board/level/Tools.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/core/Log.h"
#include "engine/scene/drawn/Sprite.h"
#include "platform/java/ClientSDK.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/game/UIFormGame.h"
#include "screens/guides/SwapStep.h"
#include "screens/guides/TapSteps.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"

namespace vorn {
namespace {

using engine::Node;

constexpr const char* kSkipName = "skip";

/// From the tip's first field.
enum TipField {
    // Offsets, not field numbers: for a tip that starts at field 10, the text is field 11 and the
    // exit field 21. An entry put in the middle would shift all that follow.
    kTipShown,
    kTipText,
    kTipArea,
    kTipTextPosition,
    kTipBubble,
    kTipAnimation,
    kTipCapOrigin,
    kTipCapSize,
    kTipMargin,
    kTipSpacing,
    kTipEnter,
    kTipExit,
};

// "3_4" gives {3, 4}, and further pieces are ignored. A text with fewer than two numbers gives a
// default cell, which findCells then checks against the board like the rest.
IntCoord parseCell(const std::string& text)
{
    const std::vector<std::string> numbers = ::Tools::split(text, "_");
    return numbers.size() < 2 ? IntCoord{} : IntCoord{cc::Tools::toInt(numbers[0]), cc::Tools::toInt(numbers[1])};
}

} // namespace

void registerUICustomizeTeachType()
{
    cc::TeachStep::registerAs<TapElementStep>(6);
    cc::TeachStep::registerAs<TapCellsStep>(7);
    cc::TeachStep::registerAs<SwapStep>(8);
}

void GameTeachStep::showOverlay(const Layout& layout, const Areas& holes, engine::Vec2 animationPosition)
{
    prepare(kThreshold);
    // Holes are cut out of the dim layer, so without it there is nothing to cut.
    if (isYes(kDimShown)) {
        showDim(kOpacity);
        for (const engine::Rect& hole : holes)
            addHole(hole, kHoleTag, kHoleImage, kHoleEnter);
    }
    showTip(layout);
    show(createAnimation(kAnimation), kAnimationTag, animationPosition, layout.animationEnter);
}

void GameTeachStep::showTip(const Layout& layout)
{
    const int first = layout.tip;
    // The skip control is a child of the tip. A step without a shown tip or without text therefore
    // has no skip control, and skips() is false for it.
    if (!isYes(first + kTipShown) || text(first + kTipText).empty())
        return;

    Node* tip = createGroup();
    if (Node* animation = createAnimation(first + kTipAnimation)) {
        tip->addChild(animation, kBehindText);
        runAction(animation, layout.animationEnter);
    }
    fillTip(*tip, {.text = text(first + kTipText),
                   .area = rect(first + kTipArea),
                   .textPosition = point(first + kTipTextPosition),
                   .bubbleImage = text(first + kTipBubble),
                   .capInsets = {point(first + kTipCapOrigin), engine::Size(point(first + kTipCapSize))},
                   .margin = point(first + kTipMargin),
                   .lineSpacing = decimal(first + kTipSpacing)});
    if (Node* skip = createPicture<engine::Sprite>(text(kSkipImage))) {
        skip->setPosition(point(kSkipPosition));
        tip->addChild(skip, 0, kSkipName);
    }
    // The area's origin is an offset from the middle of the screen: with the middle at (360, 640),
    // an origin of (-100, 50) puts the tip at (260, 690).
    show(tip, kTipTag, effects::getScreenCenter() + rect(first + kTipArea).origin, first + kTipEnter);
}

// Retires all three tags whether or not the step showed them, so retire has to accept a tag
// without a node.
void GameTeachStep::complete(const Layout& layout)
{
    retire(kHoleTag, kHoleExit);
    retire(kTipTag, layout.tip + kTipExit);
    retire(kAnimationTag, layout.animationExit);
    advance();
}

bool GameTeachStep::skips(const engine::Touch& touch) const
{
    const Node* tip = layer().getChildByTag(kTipTag);
    const Node* skip = tip ? tip->getChildByName(kSkipName) : nullptr;
    // The rectangle starts at the control's own corner in the world but takes its size from the
    // tip's space, so the two agree only while the tip is drawn unscaled.
    if (!skip ||
        !engine::Rect(skip->convertToWorldSpace({}), skip->getBoundingBox().size).containsPoint(touch.location))
        return false;
    // Leaving on the last step is not counted as a skip. The 0 in the name is fixed: guide 3
    // reports "teach_skip_03", guide 12 "teach_skip_012".
    if (!isLastStep())
        ClientSDK::trackEvent(engine::format("teach_skip_0%d", getTeachIndex()).c_str());
    cc::TeachManager::getInstance().setTeachEnd();
    return true;
}

// Ends the guide but not the calling method, which has to return by itself.
void GameTeachStep::giveUp(const std::string& reason) const
{
    engine::log("Guide %d ends at step %d: %s", getTeachIndex(), getStepIndex(), reason.c_str());
    cc::TeachManager::getInstance().setTeachEnd();
}

UIFormGame* GameTeachStep::findHud() const
{
    auto* hud = cc::UIManager::getInstance().getFormByName<UIFormGame*>(text(kForm));
    // An open form is not enough: a UIFormGame whose level has no configuration has no board view.
    if (hud && hud->getBoardView())
        return hud;
    giveUp("\"" + text(kForm) + "\" is no open form with a board");
    return nullptr;
}

std::vector<IntCoord> GameTeachStep::findCells(const UIFormGame& hud, int listField) const
{
    std::vector<IntCoord> cells;
    // Empty pieces, as a trailing comma leaves, name no cell.
    for (const std::string& name : ::Tools::split(text(listField), ",")) {
        cells.push_back(parseCell(name));
        // One wrong name rejects the whole list, and returning here keeps the guide from being
        // ended a second time by the check for an empty list.
        if (!hud.getBoardView()->getBoardLogic().cells.contains(cells.back())) {
            giveUp("\"" + name + "\" is no cell of the board");
            return {};
        }
    }
    if (cells.empty())
        giveUp("a list of cells is empty");
    return cells;
}

// Each square is centred on its cell. A cell size of 70 at a board scale of 1.2 gives a side of
// 84, so a cell at (300, 400) gets its corner at (258, 358).
GameTeachStep::Areas GameTeachStep::squaresOf(const UIFormGame& hud, const std::vector<IntCoord>& cells)
{
    const float side = kCellSize * GameData::getInstance().boardScale;
    Areas squares;
    for (const IntCoord cell : cells)
        squares.emplace_back(hud.convertIntCoordToPos(cell) - side / 2, engine::Size(side, side));
    return squares;
}

} // namespace vorn
