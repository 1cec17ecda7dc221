#pragma once
// Sizes its own rectangle to what its content wants (a text to its text, a list's content to
// its rows), along each axis it is asked to.
#include "platform/component.hpp"
#include "platform/ui/layout_controller.hpp"

namespace lt::platform {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    void SetLayout(int axis) override;
};

}  // namespace lt::platform
