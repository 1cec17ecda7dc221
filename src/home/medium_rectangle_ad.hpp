#pragma once
// The medium-rectangle ad of the home screen and the settings popup, reached through the ad
// facade's mediation backend. Does nothing while the ad facade has not been started.
namespace lt {

class MediumRectangleAd {
public:
    // Shows it (the backend refuses while ads are off).
    static void Show();
    static void Hide();
};

}  // namespace lt
