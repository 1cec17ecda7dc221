#pragma once
// Web links inside a text. The text is given with link marks,
//   "Read our <link=\"www.example.com/privacy\">privacy policy</link>."
// and shown without them; a tap on the words of a link opens its address in the browser when
// the address contains "www" (other identifiers are ignored). Addresses are opened through
// UrlOpener, which only accepts http(s) and never goes through a shell.
#include <optional>
#include <string>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Canvas;
class Text;
}  // namespace lt::platform

namespace lt {

class TextLinkHandler : public ZOBehaviour, public platform::IPointerClickHandler {
public:
    struct Link {
        std::string id;
        std::size_t begin = 0;  // byte range in the shown text
        std::size_t end = 0;
    };

    // Shows `marked` without its link marks and remembers the links.
    void SetLinkedText(const std::string& marked);
    const std::vector<Link>& links() const { return _links; }

    // The link under a screen point, if any.
    std::optional<std::string> FindLinkAt(platform::Vec2 screenPoint);
    // The link whose words include this byte of the shown text.
    std::optional<std::string> LinkAtIndex(std::size_t index) const;
    // Opens the link under a screen point; returns whether an address was handed to the browser.
    bool OpenLinkAt(platform::Vec2 screenPoint);

    void OnPointerClick(platform::PointerEventData& eventData) override;

    // Splits link marks from a text (exposed for tests and tools).
    static std::string StripLinks(const std::string& marked, std::vector<Link>* links);

protected:
    void Awake() override;

private:
    // Byte index of the character under a point of the text's local space, if any.
    std::optional<std::size_t> CharacterAt(platform::Vec2 local) const;

    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Canvas> _canvas;
    std::vector<Link> _links;
};

}  // namespace lt
