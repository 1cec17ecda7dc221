/*
 * Keeps a set of best-fit labels at one common font size, the smallest that a non-empty member
 * needs. LateUpdate compares a signature of the members' texts and rectangle sizes with the last
 * one and measures only when they differ. Add and Clear empty the stored signature, which forces
 * the next measure.
 */
#include "ui/text_size_group.hpp"

#include <algorithm>

#include "platform/transform.hpp"
#include "platform/ui/text.hpp"

namespace lt {

void TextSizeGroup::Clear() {
    _members.clear();
    _signature.clear();
    _shared = 0;
}

void TextSizeGroup::Add(platform::Text* text) {
    if (!text) return;
    _members.push_back({text, text->resizeTextMaxSize});
    _signature.clear();
}

std::string TextSizeGroup::Signature() const {
    std::string s;
    for (const Member& m : _members) {
        if (!m.text) continue;
        const platform::Rect r = m.text->rectTransform()->rect();
        s += m.text->text + '\x1f' + std::to_string(r.width) + 'x' + std::to_string(r.height) +
             '\x1e';
    }
    return s;
}

void TextSizeGroup::LateUpdate() {
    Apply();
}

void TextSizeGroup::Apply() {
    std::erase_if(_members, [](const Member& m) { return !m.text; });
    if (_members.empty()) return;
    std::string signature = Signature();
    if (signature == _signature) return;
    _signature = std::move(signature);
    int shared = 0;
    for (const Member& m : _members) {
        // The earlier shared cap must come off before measuring, or the group could shrink but
        // never grow back. Best fits of 40, 28 and 33 give 28; empty labels don't count but still
        // receive it.
        m.text->resizeTextMaxSize = m.ownMax;
        if (m.text->text.empty()) continue;
        const int size = m.text->BestFitSize();
        shared = shared == 0 ? size : std::min(shared, size);
    }
    if (shared == 0) return;
    // At its own best fit each member fits at `shared` or more, so capped there each one lands
    // exactly on it.
    for (const Member& m : _members) m.text->resizeTextMaxSize = shared;
    _shared = shared;
}

}  // namespace lt
