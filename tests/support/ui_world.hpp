#pragma once
// A headless world with the game's interface: a fresh data directory and store (the game
// manager's saved coins), the generated content, the offscreen display with its frame hooks
// (tweens, input, layout, screenshots), the design system's templates and a panel manager.
// Frames are stepped by hand; taps go through the real input queue and event system.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/math.hpp"
#include "platform/services/services_fixture.hpp"
#include "ui/panel_type.hpp"

namespace lt {
class GUIManager;
class UIPanel;
namespace platform {
class GameObject;
}
}  // namespace lt

namespace lt::testing {

class UiWorld : public platform::testing::ServicesTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    GUIManager* Gui();
    void Step(int frames = 1, double dt = kFrame);
    // Steps until `seconds` of real time have passed.
    void RunFor(double seconds, double dt = kFrame);

    // The active object at PATH (fails the test when there is none).
    platform::GameObject* Find(const std::string& path);
    // Presses and releases the pointer at the centre of the object at PATH.
    void Tap(const std::string& path);
    void PointerDown(platform::Vec2 screen);
    void PointerUp(platform::Vec2 screen);
    platform::Vec2 ScreenCentre(platform::GameObject* object);

    // The panel_open / panel_close trace lines' panel names, in order.
    std::vector<std::string> PanelEvents(const std::string& ev) const;
    // Loads the generated interface sounds into the audio engine and creates the audio facade,
    // so that sound_start lines show which sounds played.
    void EnableSounds();
    std::vector<std::string> SoundsStarted() const;

    // Writes the next frame as a PNG (under the build tree) and returns its path.
    std::string Screenshot(const std::string& name);
};

}  // namespace lt::testing
