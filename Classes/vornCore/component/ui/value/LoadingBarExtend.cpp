#include "vornCore/component/ui/value/LoadingBarExtend.h"

namespace cc {

LoadingBarExtend* LoadingBarExtend::create(const std::string& image, float percent)
{
    return create(image, PictureSource::File, percent);
}

LoadingBarExtend* LoadingBarExtend::create(const std::string& image, PictureSource source, float percent)
{
    LoadingBarExtend* bar = create();
    bar->loadTexture(image, source);
    bar->setPercent(percent);
    return bar;
}

LoadingBarExtend* LoadingBarExtend::clone() const
{
    LoadingBarExtend* copy = create();
    copy->loadTexture(getPicture());
    copy->setContentSize(getContentSize());
    copy->setScale9Enabled(isScale9Enabled());
    copy->setDirection(getDirection());
    copy->setPercent(getPercent());
    copy->setPosition(getPosition());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    return copy;
}

} // namespace cc
