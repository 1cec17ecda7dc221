/*
 * A component that implements the pointer and drag handler interfaces and turns the calls it
 * receives into a list of words, which tests compare as one string.
 */
#pragma once
// Records the pointer events an object receives, in order ("down", "click", "begin", ...).
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/input/pointer_event_data.hpp"

namespace lt::testing {

class EventRecorder : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(platform::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(platform::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(platform::PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(platform::PointerEventData&) override { events.push_back("begin"); }
    // Consecutive drag calls collapse into one word, so the expected text does not depend on how
    // many moves a gesture makes: begin, drag, drag, end joins to "begin drag end".
    void OnDrag(platform::PointerEventData&) override {
        if (events.empty() || events.back() != "drag")
            events.push_back("drag");  // one entry per run
    }
    void OnEndDrag(platform::PointerEventData&) override { events.push_back("end"); }
    std::string Joined() const {
        std::string s;
        // The separator is skipped while the result is empty, so there is no leading space and no
        // events give "".
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace lt::testing
