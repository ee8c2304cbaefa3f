#pragma once

#include "engine/widget/LoadingBar.h"

namespace cc {

/// The bar of a progress control.
class LoadingBarExtend : public engine::LoadingBar {
public:
    static LoadingBarExtend* create() { return engine::makeAutoreleased<LoadingBarExtend>(); }
    /// Without its picture it shows nothing.
    static LoadingBarExtend* create(const std::string& image, float percent);
    static LoadingBarExtend* create(const std::string& image, PictureSource source, float percent);

    /// A bar with the same picture, settings and look, and no parent.
    LoadingBarExtend* clone() const;
    /// Fits the picture to the size and the percentage again.
    void setScale9Scale() { updateBar(); }

protected:
    /// A subclass overrides these two to be cloned as its own kind.
    virtual LoadingBarExtend* createCloneInstance() const { return create(); }
    virtual void copySpecialProperties(const LoadingBarExtend& model);
};

} // namespace cc
