#pragma once
// How a campaign tap is measured and graded.
//
// A tap is timed by its input event's own timestamp (the press, on the unscaled clock), turned
// into game time, so the frame that happens to handle it does not matter. The due moment is when
// the player hears the due beat: the beat's grid time (on which its sounds are scheduled) plus
// the audio output's latency, shifted by the player's timing offset. The windows are fractions
// of a beat either side of it; each bound belongs to the better grade.
#include "content/campaign_rules.hpp"
#include "content/content_enums.hpp"

namespace lt {

struct TapTiming {
    static constexpr double kPerfectBeats = lt::kPerfectBeats;
    static constexpr double kGreatBeats = lt::kGreatBeats;
    static constexpr double kGoodBeats = lt::kGoodBeats;
    // The player's own correction for headphones or speakers, milliseconds.
    static constexpr int kMinOffsetMs = -300;
    static constexpr int kMaxOffsetMs = 300;

    // The grade of a tap `distanceBeats` (signed: negative early) from the due moment.
    static ScoreType Grade(double distanceBeats);

    // Game time at which an input event stamped `eventUnscaled` happened, seen from a frame at
    // `nowUnscaled` / `nowGame` running at `timeScale`. While the game stands still every event
    // of the pause happened at the frozen moment.
    static double EventGameTime(double eventUnscaled, double nowUnscaled, double nowGame,
                                float timeScale);

    // Game time at which the beat scheduled at `beatGameTime` is heard.
    static double HeardTime(double beatGameTime, double outputLatencySeconds, int offsetMs);

    static int ClampOffset(int offsetMs);
};

}  // namespace lt
