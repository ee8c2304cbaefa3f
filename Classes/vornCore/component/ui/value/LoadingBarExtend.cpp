/*
 * Creates progress bars with a picture and a percentage, and clones them through two virtual
 * steps, one that makes the object and one that copies its settings.
 */
#include "vornCore/component/ui/value/LoadingBarExtend.h"

namespace cc {

LoadingBarExtend* LoadingBarExtend::create(const std::string& image, float percent)
{
    return create(image, PictureSource::File, percent);
}

LoadingBarExtend* LoadingBarExtend::create(const std::string& image, PictureSource source, float percent)
{
    // Autoreleased, so the caller has to add it to a parent or retain it.
    LoadingBarExtend* bar = create();
    bar->loadTexture(image, source);
    bar->setPercent(percent);
    return bar;
}

LoadingBarExtend* LoadingBarExtend::clone() const
{
    LoadingBarExtend* copy = createCloneInstance();
    copy->copySpecialProperties(*this);
    // Set after the picture is loaded, so the model's size is the one that stays.
    copy->setContentSize(getContentSize());
    copy->setPosition(getPosition());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    return copy;
}

void LoadingBarExtend::copySpecialProperties(const LoadingBarExtend& model)
{
    loadTexture(model.getPicture());
    setScale9Enabled(model.isScale9Enabled());
    setDirection(model.getDirection());
    setPercent(model.getPercent());
}

} // namespace cc
