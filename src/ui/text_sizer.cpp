/*
 * Fits the text's own rectangle to the text's preferred size, one controlled axis at a time.
 * Refresh finds the text and its rectangle and must have run before Step does anything; Start does
 * this once. After that Update calls Step each frame, which returns early unless the text, size or
 * axes differ from those it last stored.
 */
#include "ui/text_sizer.hpp"

#include <algorithm>

#include "platform/transform.hpp"
#include "platform/ui/text.hpp"

namespace lt {

using platform::Vec2;

bool TextSizer::Controls(Mode axis) const {
    return (static_cast<int>(ControlAxes) & static_cast<int>(axis)) != 0;
}

// On an axis that is not controlled, the lower and upper bounds are both the current size less
// padding, so the text is measured against the room it really has.
float TextSizer::MinX() const {
    if (Controls(Mode::Horizontal)) return MinSize.x;
    return _selfRectTransform ? _selfRectTransform->rect().width - Padding.x : 0;
}

float TextSizer::MaxX() const {
    if (Controls(Mode::Horizontal)) return MaxSize.x;
    return _selfRectTransform ? _selfRectTransform->rect().width - Padding.x : 0;
}

float TextSizer::MinY() const {
    if (Controls(Mode::Vertical)) return MinSize.y;
    return _selfRectTransform ? _selfRectTransform->rect().height - Padding.y : 0;
}

float TextSizer::MaxY() const {
    if (Controls(Mode::Vertical)) return MaxSize.y;
    return _selfRectTransform ? _selfRectTransform->rect().height - Padding.y : 0;
}

void TextSizer::Refresh() {
    if (!Text) Text = GetComponent<platform::Text>();
    _forceRefresh = true;
    _isTextNull = !Text;
    if (Text) _textRectTransform = Text->rectTransform();
    _selfRectTransform = _textRectTransform;
}

void TextSizer::Start() {
    Refresh();
}

void TextSizer::Update() {
    Step();
}

void TextSizer::Step() {
    if (_isTextNull || !Text || !_selfRectTransform) return;
    platform::RectTransform* self = _selfRectTransform.get();
    Vec2 size = self->rect().size();
    if (Text->text == _lastText && Vec2::Distance(size, _lastSize) < 0.00001f && !_forceRefresh &&
        ControlAxes == _lastControlAxes)
        return;

    Vec2 preferred = Text->GetPreferredSize({MaxX(), MaxY()});
    if (Controls(Mode::Horizontal)) {
        // Padding is added after clamping, so the bounds apply to the text alone: preferred 340
        // with a maximum of 300 and padding 20 gives 320. If the bounds cross, the maximum wins.
        float width = std::min(std::max(preferred.x, MinX()), MaxX()) + Padding.x;
        self->SetSize({width, self->rect().height});
        if (ResizeTextObject && _textRectTransform)
            _textRectTransform->SetSize({width, _textRectTransform->rect().height});
    }
    if (Controls(Mode::Vertical)) {
        float height = std::min(std::max(preferred.y, MinY()), MaxY()) + Padding.y;
        self->SetSize({self->rect().width, height});
        if (ResizeTextObject && _textRectTransform)
            _textRectTransform->SetSize({_textRectTransform->rect().width, height});
    }
    _lastText = Text->text;
    // Read back after sizing, so that the change made here doesn't count as a new one next frame.
    _lastSize = self->rect().size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

}  // namespace lt
