#pragma once
// One font size for a set of best-fit labels shown side by side (the track names of the play
// screen, the album titles of the home screen): each would fit its own slot at its own size,
// and neighbours of different sizes look untidy, so all take the size that the tightest fits.
// Measured again whenever a member's text or rectangle changes.
#include <string>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Text;
}

namespace lt {

class TextSizeGroup : public ZOBehaviour {
public:
    // Empties the group; the members keep their last size.
    void Clear();
    // `text` must fit by best fit (resizeTextForBestFit); its own largest size is kept as the
    // group's ceiling.
    void Add(platform::Text* text);
    // The size the group gave its members at the last measure (0 before).
    int SharedSize() const { return _shared; }
    // Measures now instead of at the end of the frame.
    void Apply();

protected:
    void LateUpdate() override;

private:
    struct Member {
        platform::Ref<platform::Text> text;
        int ownMax = 0;
    };
    std::string Signature() const;

    std::vector<Member> _members;
    std::string _signature;
    int _shared = 0;
};

}  // namespace lt
