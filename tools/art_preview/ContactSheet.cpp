/*
 * Lays out captioned strips on a tall page and paints it into an image without a window. Each
 * add() places a strip at the cursor, which moves right and wraps below the lowest strip so far; y
 * falls from 0 as the page grows. draw() then knows the height, and shuts the director down when
 * done, so it comes last and once.
 */
#include "tools/art_preview/ContactSheet.h"

#include "engine/backend/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "engine/text/Label.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kPageWidth = 1800;
constexpr float kGap = 8;
constexpr float kCaptionSize = 12;
constexpr float kCaptionHeight = 16;
constexpr Color4B kBackdrop{52, 74, 122, 255};

Node* makeCell(Node* node, const Rect& area)
{
    Node* cell = ScissorNode::create({{}, area.size});
    cell->addChild(ColorLayer::create(kBackdrop, area.size.width, area.size.height));
    // Brings the area's lower left corner to the cell's origin: for an area from (-35, -35) the
    // node moves to (35, 35).
    node->setPosition(-area.origin);
    cell->addChild(node);
    return cell;
}

} // namespace

void ContactSheet::add(const std::string& caption, const std::vector<Node*>& nodes, const Rect& area)
{
    ++_count;
    const Size cellSize = area.size * _zoom;
    const float stride = cellSize.width + 1;
    Label* label = Label::createWithSystemFont(caption, kCaptionSize);
    // A caption wider than its cells widens the strip, so that the next one does not run into it.
    // Without a label the cells are placed all the same.
    const float width = std::max(stride * nodes.size(), label ? label->getContentSize().width : 0);
    if (_cursor.x + width > kPageWidth)
        _cursor = {0, _bottom};

    const Vec2 corner(_cursor.x, _cursor.y - kCaptionHeight - cellSize.height);
    if (label) {
        label->setAnchorPoint({0, 1});
        label->setPosition(_cursor);
        _page->addChild(label);
    }
    for (size_t index = 0; index < nodes.size(); ++index) {
        Node* cell = makeCell(nodes[index], area);
        cell->setScale(_zoom);
        cell->setPosition(corner + Vec2(stride * index, 0));
        _page->addChild(cell);
    }
    _cursor.x += std::ceil(width) + kGap;
    _bottom = std::min(_bottom, std::floor(corner.y) - kGap);
}

std::optional<Image> ContactSheet::draw()
{
    const Size size(kPageWidth, std::clamp(-_bottom, 1.F, float(Image::kMaxSide)));
    // Must exist before anything is drawn and outlive the reading of the frame.
    const auto context = OffscreenContext::create(int(size.width), int(size.height));
    if (!context)
        return std::nullopt;

    Director& director = Director::getInstance();
    director.setView(std::make_unique<View>("Contact sheet", size));
    director.getView()->setDesignResolution(size, FitPolicy::FixedWidth);
    Scene* scene = Scene::create();
    // The page grows downwards, so its origin goes to the top edge.
    _page->setPosition({0, size.height});
    scene->addChild(_page);
    director.replaceScene(scene);
    director.step();
    director.drawScene();
    Image image = Renderer::getInstance().readFrame(int(size.width), int(size.height));
    director.shutDown();
    return image;
}
