#pragma once
// The consent form drawn above everything: a short text and two answers, "ConsentAllowButton"
// and "ConsentDenyButton". The object is "ConsentForm".
#include <functional>

#include "platform/component.hpp"

namespace lt::platform {

class ConsentFormView : public Component {
public:
    // `answered(allow)` runs once, then the form goes.
    static ConsentFormView* Open(std::function<void(bool allow)> answered);
    void Answer(bool allow);

private:
    std::function<void(bool)> _answered;
};

}  // namespace lt::platform
