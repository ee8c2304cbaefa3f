#include "platform/util/CsbButton.h"

#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeFile.h"
#include "engine/scene/drawn/ClippingNode.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/base/GlobleConfig.h"

using namespace engine;

namespace {

/// By width on a screen that is taller than the design, else by height.
void fit(Node* node, Size target)
{
    const Vec2 stretch = Director::getInstance().getView()->getFrameSize().toVec2() /
                         cc::GlobleConfig::getInstance().screenSize.toVec2();
    const Size size = node->getContentSize();
    if (!size.isEmpty())
        node->setScale(stretch.y > stretch.x ? target.width / size.width : target.height / size.height);
    node->setPosition(0, 0);
}

} // namespace

CsbButton* CsbButton::createWithCsb(const char* folder, Size target)
{
    const std::optional<NodeFile> file = NodeFile::load(FileUtils::getWritablePath() + folder + "/index.csb");
    Node* root = file ? file->node->getChildByName("rootNode") : nullptr;
    Node* button = root ? Sprite::createWithSpriteFrameName("images/plist/UI/empty.png") : nullptr;
    if (!button)
        return nullptr;

    file->node->runAction(file->loop);
    file->node->setName("GifNode");
    fit(root, target);
    button->setName("Button");
    fit(button, target);

    ClippingNode* clip = ClippingNode::create(button);
    clip->addChild(file->node);
    auto* self = makeAutoreleased<CsbButton>();
    self->addChild(clip);
    self->listenTo(button, file->getCustomProperty(root));
    return self;
}

void CsbButton::listenTo(Node* button, const std::string& text)
{
    // A stencil has no parent, so its box is in this node's space.
    const auto covers = [this, box = button->getBoundingBox()](const Touch& touch) {
        return isVisibleInTree() && box.containsPoint(convertToNodeSpace(touch.location));
    };
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = covers;
    listener->onTouchEnded = [=, this](const Touch& touch) {
        if (const auto callback = _callback; callback && covers(touch))
            callback(text);
    };
    EventDispatcher::getInstance().addListener(listener, this);
}
