#pragma once
// Sizes a text's rectangle to its text every frame (within bounds, plus padding), on the axes
// it controls. Sizing happens only when the text, the rectangle's size or the controlled axes
// changed since the last time, or after Refresh.
#include <limits>
#include <string>

#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class RectTransform;
class Text;
}  // namespace lt::platform

namespace lt {

class TextSizer : public ZOBehaviour {
public:
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    platform::Ref<platform::Text> Text;  // the text of its own object by default
    bool ResizeTextObject = true;
    platform::Vec2 Padding{0, 0};
    platform::Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    platform::Vec2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;

    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;

    // Sizes at the next frame even if nothing changed, and picks up a newly assigned text.
    virtual void Refresh();

protected:
    void Start() override;
    void Update() override;
    virtual void Step();

private:
    bool Controls(Mode axis) const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    platform::Vec2 _lastSize{0, 0};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    platform::Ref<platform::RectTransform> _textRectTransform;
    platform::Ref<platform::RectTransform> _selfRectTransform;
};

}  // namespace lt
