/*
 * Turns text with link marks into plain shown text plus byte ranges, and opens the link under a
 * tap. SetLinkedText fills the ranges through StripLinks. A click then passes through OpenLinkAt,
 * FindLinkAt, CharacterAt and LinkAtIndex, going from screen point to local point to byte index to
 * link id. The ranges refer to the shown text, so they hold only while the text object keeps the
 * string set with them.
 */
#include "ui/text_link_handler.hpp"

#include "platform/input/pointer_event_data.hpp"
#include "platform/log.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_cache.hpp"

namespace lt {

namespace {

constexpr std::string_view kOpen = "<link=\"";
constexpr std::string_view kClose = "</link>";

// In UTF-8, the bytes after the first of a character have the form 10xxxxxx.
bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

// Links do not nest: the first closing mark after an opening one ends it. The links argument may
// be null when only the shown text is wanted.
std::string TextLinkHandler::StripLinks(const std::string& marked, std::vector<Link>* links) {
    std::string shown;
    std::size_t pos = 0;
    while (pos < marked.size()) {
        std::size_t open = marked.find(kOpen, pos);
        if (open == std::string::npos) break;
        std::size_t idEnd = marked.find("\">", open + kOpen.size());
        std::size_t close =
            idEnd == std::string::npos ? std::string::npos : marked.find(kClose, idEnd + 2);
        if (close == std::string::npos) break;  // an unclosed mark is shown as it is
        shown += marked.substr(pos, open - pos);
        Link link;
        link.id = marked.substr(open + kOpen.size(), idEnd - open - kOpen.size());
        // Positions count bytes of the shown text, not of the marked one. With "Go " before the
        // mark and "here" inside it, begin is 3 and end is 7, one past the last byte.
        link.begin = shown.size();
        shown += marked.substr(idEnd + 2, close - idEnd - 2);
        link.end = shown.size();
        if (links) links->push_back(std::move(link));
        pos = close + kClose.size();
    }
    shown += marked.substr(pos);
    return shown;
}

void TextLinkHandler::Awake() {
    _text = GetComponent<platform::Text>();
    if (_text) {
        _text->raycastTarget = true;  // the words must catch the tap
        _canvas = _text->canvas();
    }
}

void TextLinkHandler::SetLinkedText(const std::string& marked) {
    // StripLinks appends, so ranges of the previous text have to go first.
    _links.clear();
    std::string shown = StripLinks(marked, &_links);
    // Lets this be called before Awake has looked up the text.
    if (!_text) _text = GetComponent<platform::Text>();
    if (_text) _text->text = shown;
}

// The end is exclusive, so a link with no text inside can never match.
std::optional<std::string> TextLinkHandler::LinkAtIndex(std::size_t index) const {
    for (const Link& link : _links)
        if (index >= link.begin && index < link.end) return link.id;
    return std::nullopt;
}

// Returns the index of the first byte of the character under a local point, or nothing when the
// point misses the words. It repeats the text's layout, finds the line by height, then the
// character by width. Layout sizes are in pixels and are divided by the canvas scale to compare
// with local units.
std::optional<std::size_t> TextLinkHandler::CharacterAt(platform::Vec2 local) const {
    const platform::Text* text = _text.get();
    auto* rt = text ? text->rectTransform() : nullptr;
    if (!rt) return std::nullopt;
    platform::Rect r = rt->rect();
    float scale = _canvas ? _canvas->scaleFactor() : 1.0f;
    // The same layout the text draws with.
    platform::Text::Layout layout =
        text->LayoutFor(r.width, text->resizeTextForBestFit ? r.height : 1e6f, scale);
    if (layout.lines.empty()) return std::nullopt;
    float lineH = static_cast<float>(layout.lineAdvance) / scale;
    // The last line adds only its glyph height: 3 lines with an advance of 20 and a height of 16
    // make 2 * 20 + 16 = 56 pixels.
    float blockH =
        static_cast<float>(layout.lineAdvance * (static_cast<int>(layout.lines.size()) - 1) +
                           layout.metrics.height) /
        scale;
    float top = r.yMax() - (r.height - blockH) * platform::AnchorYFromTop(text->alignment);
    float glyphH = static_cast<float>(layout.metrics.height) / scale;

    // Where each laid-out line starts in the shown text: wrapping drops the space (or the line
    // break) between lines.
    const std::string& all = text->text;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i].text;
        // Searching from the cursor keeps a repeated line from matching its earlier occurrence.
        std::size_t start = all.find(line, cursor);
        if (start == std::string::npos) start = cursor;
        cursor = start + line.size();
        float lineTop = top - static_cast<float>(i) * lineH;
        // Local y grows upward, so each line reaches down from lineTop. A point in a gap between
        // lines matches none.
        if (local.y > lineTop || local.y < lineTop - glyphH) continue;
        float w = static_cast<float>(layout.lines[i].width) / scale;
        float x0 = r.xMin() + (r.width - w) * platform::AnchorX(text->alignment);
        float dx = (local.x - x0) * scale;  // pixels into the line
        if (dx < 0 || dx > static_cast<float>(layout.lines[i].width)) return std::nullopt;
        std::size_t charStart = 0;
        // Measures ever longer prefixes that end on whole characters and stops at the first that
        // reaches the point. With prefix widths of 10, 18 and 27, a dx of 15 falls in the second
        // character.
        for (std::size_t b = 1; b <= line.size(); ++b) {
            if (b < line.size() && IsContinuationByte(static_cast<unsigned char>(line[b])))
                continue;
            int right =
                platform::TextCache::Width(layout.face, std::string_view(line).substr(0, b));
            if (dx <= static_cast<float>(right)) return start + charStart;
            charStart = b;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> TextLinkHandler::FindLinkAt(platform::Vec2 screenPoint) {
    if (!_text) return std::nullopt;
    // Through the text's canvas and its camera (none for an overlay canvas).
    platform::Vec2 local;
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(_text->rectTransform(),
                                                                            screenPoint, local))
        return std::nullopt;
    auto index = CharacterAt(local);
    if (!index) return std::nullopt;
    return LinkAtIndex(*index);
}

bool TextLinkHandler::OpenLinkAt(platform::Vec2 screenPoint) {
    auto id = FindLinkAt(screenPoint);
    if (!id) return false;
    // An id without "www" opens nothing and counts as not handled.
    if (id->find("www") == std::string::npos) return false;
    return platform::UrlOpener::OpenUrl(*id);
}

void TextLinkHandler::OnPointerClick(platform::PointerEventData& eventData) {
    OpenLinkAt(eventData.position);
}

}  // namespace lt
