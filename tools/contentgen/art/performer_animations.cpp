// The authored-by-code animations of the performer: resting idle, fidgets, enter and leave, and
// the dressed idles per kind. Every bone value is relative to the setup pose; the rig's "_l"
// limbs are on the screen's left. Rotations are counter-clockwise: a negative rotation lifts the
// left arm outwards, a positive one the right arm.
#include "performer_animations.hpp"

namespace contentgen::art {

namespace {

// A curve sits on the key that starts a stretch and shapes the way to the next one, so the closing
// key of a track carries none.
const Curve kEase = Curve::EaseInOut();
const Curve kOut = Curve::EaseOut();

// Replaces the bone's whole rotation track instead of adding keys, so the last call for a bone
// wins. KindIdle relies on this. Rotation, translation and scale are separate tracks and do not
// disturb each other.
void Rot(Animation& a, const std::string& bone, std::vector<ScalarKey> keys) {
    a.bones[bone].rotate = std::move(keys);
}
void Move(Animation& a, const std::string& bone, std::vector<VectorKey> keys) {
    a.bones[bone].translate = std::move(keys);
}
void Scale(Animation& a, const std::string& bone, std::vector<VectorKey> keys) {
    a.bones[bone].scale = std::move(keys);
}
void Show(Animation& a, const std::string& slot, std::vector<AttachmentKey> keys) {
    a.slots[slot].attachment = std::move(keys);
}

// A bone held at a constant rotation for the whole animation.
void Hold(Animation& a, const std::string& bone, double value) {
    // Reads the duration, so it has to be set before a bone is held.
    Rot(a, bone, {{0, value, kEase}, {a.duration, value}});
}

Animation Make(double duration, bool loop) {
    Animation a;
    a.duration = duration;
    a.loop = loop;
    return a;
}

// Blink once at `at` (eyes closed for a tenth of a second).
std::vector<AttachmentKey> Blink(double at, const char* open = "eyes_open") {
    // Attachments switch at their key and stay until the next one. Blink(1.9) shuts the eyes from
    // 1.9 to 2.02, so `at` must be above 0 and leave 0.12 s before the animation ends.
    return {{0, open}, {at, "eyes_closed"}, {at + 0.12, open}};
}

// A slow breath: each track returns at 2.4 to its value at 0, which keeps the loop free of a jump.
Animation Idle() {
    Animation a = Make(2.4, true);
    Scale(a, "torso", {{0, 1, 1, kEase}, {1.2, 1.025, 0.985, kEase}, {2.4, 1, 1}});
    Rot(a, "head", {{0, 0, kEase}, {1.2, 1.5, kEase}, {2.4, 0}});
    Rot(a, "arm_upper_l", {{0, 0, kEase}, {1.2, -3, kEase}, {2.4, 0}});
    Rot(a, "arm_upper_r", {{0, 0, kEase}, {1.2, 3, kEase}, {2.4, 0}});
    // The forearms peak at 1.3, a tenth of a second after the upper arms, so they seem to trail
    // behind.
    Rot(a, "arm_lower_l", {{0, 0, kEase}, {1.3, 4, kEase}, {2.4, 0}});
    Rot(a, "arm_lower_r", {{0, 0, kEase}, {1.3, -4, kEase}, {2.4, 0}});
    Show(a, "eyes", Blink(1.9));
    Show(a, "mouth", {{0, "mouth_smile"}});
    return a;
}

// Both arms swing up 150 degrees by 0.5, stay there until 1.4 and come down. Like the other
// one-shots here, it ends on zero rotation, open eyes and a smile, which is how the resting idle
// begins, so the two join without a jump.
Animation FidgetStretch() {
    Animation a = Make(2.0, false);
    Rot(a, "arm_upper_l", {{0, 0, kEase}, {0.5, -150, kEase}, {1.4, -150, kEase}, {2.0, 0}});
    Rot(a, "arm_upper_r", {{0, 0, kEase}, {0.5, 150, kEase}, {1.4, 150, kEase}, {2.0, 0}});
    Rot(a, "arm_lower_l", {{0, 0, kEase}, {0.5, -20, kEase}, {1.4, -20, kEase}, {2.0, 0}});
    Rot(a, "arm_lower_r", {{0, 0, kEase}, {0.5, 20, kEase}, {1.4, 20, kEase}, {2.0, 0}});
    Scale(a, "torso",
          {{0, 1, 1, kEase}, {0.6, 1.06, 0.96, kEase}, {1.4, 1.06, 0.96, kEase}, {2.0, 1, 1}});
    Rot(a, "head", {{0, 0, kEase}, {0.6, -4, kEase}, {1.4, 4, kEase}, {2.0, 0}});
    Show(a, "eyes", {{0, "eyes_open"}, {0.4, "eyes_closed"}, {1.5, "eyes_open"}});
    Show(a, "mouth",
         {{0, "mouth_smile"}, {0.45, "mouth_wide"}, {1.35, "mouth_closed"}, {1.7, "mouth_smile"}});
    Move(a, "brows", {{0, 0, 0, kEase}, {0.5, 6, 0, kEase}, {1.4, 6, 0, kEase}, {2.0, 0, 0}});
    return a;
}

Animation FidgetLook() {
    Animation a = Make(1.8, false);
    // The eyes bone's x runs up the face, its y to the screen's left.
    Move(a, "eyes",
         {{0, 0, 0, kEase},
          {0.25, 0, 9, kEase},
          {0.8, 0, 9, kEase},
          {1.05, 0, -9, kEase},
          {1.5, 0, -9, kEase},
          {1.8, 0, 0}});
    // The head reaches each side 0.05 s after the eyes (0.3 after 0.25, 1.1 after 1.05), so the
    // glance leads and the head follows.
    Rot(a, "head",
        {{0, 0, kEase},
         {0.3, 5, kEase},
         {0.8, 5, kEase},
         {1.1, -5, kEase},
         {1.5, -5, kEase},
         {1.8, 0}});
    // The brows rise once for each glance, peaking just before the eyes arrive.
    Move(a, "brows",
         {{0, 0, 0, kEase},
          {0.2, 7, 0, kEase},
          {0.6, 0, 0, kEase},
          {1.0, 7, 0, kEase},
          {1.4, 0, 0}});
    Show(a, "mouth", {{0, "mouth_closed"}, {1.55, "mouth_smile"}});
    Show(a, "eyes", Blink(1.6));
    return a;
}

Animation FidgetWave() {
    Animation a = Make(1.8, false);
    Rot(a, "arm_upper_r", {{0, 0, kEase}, {0.3, 115, kEase}, {1.45, 115, kEase}, {1.8, 0}});
    // The upper arm stays at 115 degrees from 0.3 to 1.45 while the forearm alone does the waving,
    // changing direction every 0.2 s.
    Rot(a, "arm_lower_r",
        {{0, 0, kEase},
         {0.3, 30, kEase},
         {0.5, 0, kEase},
         {0.7, 35, kEase},
         {0.9, 0, kEase},
         {1.1, 35, kEase},
         {1.3, 5, kEase},
         {1.8, 0}});
    Rot(a, "head", {{0, 0, kEase}, {0.3, -6, kEase}, {1.45, -6, kEase}, {1.8, 0}});
    Show(a, "eyes", {{0, "eyes_open"}, {0.25, "eyes_happy"}, {1.5, "eyes_open"}});
    Show(a, "mouth", {{0, "mouth_smile"}, {0.25, "mouth_wide"}, {1.45, "mouth_smile"}});
    return a;
}

Animation FidgetHop() {
    Animation a = Make(1.2, false);
    // Crouch, leap, landing and a small dip. Easing out on the way up and in on the way down slows
    // the body near the top and speeds it up towards the ground. The height is in the hip's y,
    // whereas the torso, head and brows are moved along x.
    Move(a, "hip",
         {{0, 0, 0, kEase},
          {0.15, 0, -6, kOut},
          {0.42, 0, 42, Curve::EaseIn()},
          {0.66, 0, 0, kOut},
          {0.78, 0, -4, kEase},
          {1.2, 0, 0}});
    // Squash and stretch: one axis shrinks as the other grows, 0.93 by 1.05 in the crouch and 1.05
    // by 0.97 at the top. The landing squash comes at 0.7, just after the hip touches down at
    // 0.66.
    Scale(a, "torso",
          {{0, 1, 1, kEase},
           {0.15, 0.93, 1.05, kOut},
           {0.42, 1.05, 0.97, kEase},
           {0.7, 0.95, 1.04, kEase},
           {1.0, 1, 1}});
    // The legs are straight again at 0.66, the moment the hip is back at 0; the arms take until
    // 0.8 to settle.
    Rot(a, "leg_l", {{0, 0, kEase}, {0.42, -14, kEase}, {0.66, 0}});
    Rot(a, "leg_r", {{0, 0, kEase}, {0.42, 14, kEase}, {0.66, 0}});
    Rot(a, "arm_upper_l", {{0, 0, kEase}, {0.42, -70, kEase}, {0.8, 0}});
    Rot(a, "arm_upper_r", {{0, 0, kEase}, {0.42, 70, kEase}, {0.8, 0}});
    Show(a, "eyes", {{0, "eyes_open"}, {0.15, "eyes_happy"}, {0.95, "eyes_open"}});
    Show(a, "mouth", {{0, "mouth_smile"}, {0.2, "mouth_open"}, {0.8, "mouth_smile"}});
    return a;
}

// A shorter, quicker relative of FidgetHop: the top is 34 instead of 42 and comes at 0.28, and the
// hip has no second dip after landing. The happy face is on from the first frame.
Animation Active() {
    Animation a = Make(0.6, false);
    Move(a, "hip",
         {{0, 0, 0, kEase},
          {0.08, 0, -6, kOut},
          {0.28, 0, 34, Curve::EaseIn()},
          {0.46, 0, 0, kOut},
          {0.6, 0, 0}});
    Scale(a, "torso",
          {{0, 1, 1, kEase},
           {0.08, 0.92, 1.06, kOut},
           {0.28, 1.06, 0.96, kEase},
           {0.5, 0.96, 1.03, kEase},
           {0.6, 1, 1}});
    Rot(a, "arm_upper_l", {{0, 0, kOut}, {0.28, -120, kEase}, {0.6, 0}});
    Rot(a, "arm_upper_r", {{0, 0, kOut}, {0.28, 120, kEase}, {0.6, 0}});
    Show(a, "eyes", {{0, "eyes_happy"}, {0.5, "eyes_open"}});
    Show(a, "mouth", {{0, "mouth_wide"}, {0.45, "mouth_smile"}});
    return a;
}

Animation Deactive() {
    Animation a = Make(0.6, false);
    // A head shake that dies down: 7, -7, then 4 degrees before coming to rest.
    Rot(a, "head", {{0, 0, kEase}, {0.12, 7, kEase}, {0.26, -7, kEase}, {0.4, 4, kEase}, {0.6, 0}});
    Move(a, "head", {{0, 0, 0, kEase}, {0.2, -8, 0, kEase}, {0.6, 0, 0}});
    Scale(a, "torso", {{0, 1, 1, kEase}, {0.2, 0.95, 1.03, kEase}, {0.6, 1, 1}});
    // These signs are the reverse of a lift, so the arms draw in towards the body.
    Rot(a, "arm_upper_l", {{0, 0, kEase}, {0.2, 10, kEase}, {0.6, 0}});
    Rot(a, "arm_upper_r", {{0, 0, kEase}, {0.2, -10, kEase}, {0.6, 0}});
    Show(a, "eyes", {{0, "eyes_closed"}, {0.5, "eyes_open"}});
    Show(a, "mouth", {{0, "mouth_closed"}, {0.55, "mouth_smile"}});
    return a;
}

// A dressed idle: the kind's pose held, with a gentle loop on top.
Animation KindIdle(TrackKind kind) {
    Animation a = Make(2.0, true);
    const auto pose = KindPose(kind);
    // Must come before the switch, where a kind may replace a held track with a moving one. The
    // poses name arm bones alone, which leaves the head, torso and legs free for the loop.
    for (const auto& [bone, value] : pose) Hold(a, bone, value);
    Show(a, "mouth", {{0, "mouth_smile"}});
    Show(a, "eyes", Blink(1.5));
    Move(a, "torso",
         {{0, 0, 0, kEase},
          {0.5, -3, 0, kEase},
          {1.0, 0, 0, kEase},
          {1.5, -3, 0, kEase},
          {2.0, 0, 0}});
    switch (kind) {
        case TrackKind::Beat:
            Move(a, "head",
                 {{0, 0, 0, kEase},
                  {0.5, -5, 0, kEase},
                  {1.0, 0, 0, kEase},
                  {1.5, -5, 0, kEase},
                  {2.0, 0, 0}});
            // Swings both forearms 8 degrees off the held pose, left -100 to -92 and right 100 to
            // 92, in time with the head's nods at 0.5 and 1.5. at() throws if the Beat pose lacks
            // a forearm, so keep both there.
            Rot(a, "arm_lower_l",
                {{0, pose.at("arm_lower_l"), kEase},
                 {0.5, pose.at("arm_lower_l") + 8, kEase},
                 {1.0, pose.at("arm_lower_l"), kEase},
                 {1.5, pose.at("arm_lower_l") + 8, kEase},
                 {2.0, pose.at("arm_lower_l")}});
            Rot(a, "arm_lower_r",
                {{0, pose.at("arm_lower_r"), kEase},
                 {0.5, pose.at("arm_lower_r") - 8, kEase},
                 {1.0, pose.at("arm_lower_r"), kEase},
                 {1.5, pose.at("arm_lower_r") - 8, kEase},
                 {2.0, pose.at("arm_lower_r")}});
            break;
        case TrackKind::Effect:
            // The hip stays between 8 and 18 and never comes down to 0, so the performer floats.
            Move(a, "hip", {{0, 0, 8, kEase}, {1.0, 0, 18, kEase}, {2.0, 0, 8}});
            Rot(a, "torso", {{0, -3, kEase}, {1.0, 3, kEase}, {2.0, -3}});
            // Just the alpha changes, brightest at 1.0 when the hip is highest. This track is
            // separate from the slot's attachment.
            a.slots["glow"].color = {
                {0, {1, 1, 1, 0.65}, kEase}, {1.0, {1, 1, 1, 1}, kEase}, {2.0, {1, 1, 1, 0.65}}};
            break;
        case TrackKind::Melody:
            Rot(a, "torso", {{0, 2, kEase}, {1.0, -2, kEase}, {2.0, 2}});
            Rot(a, "head", {{0, 3, kEase}, {1.0, -3, kEase}, {2.0, 3}});
            Rot(a, "leg_r",
                {{0, 0, kEase},
                 {0.25, 8, kEase},
                 {0.5, 0, kEase},
                 {1.25, 8, kEase},
                 {1.5, 0, kEase},
                 {2.0, 0}});
            break;
        case TrackKind::Voice:
            // The same sway as Melody with the signs turned round, so the two lean opposite ways
            // at the same moment.
            Rot(a, "torso", {{0, -2, kEase}, {1.0, 2, kEase}, {2.0, -2}});
            Rot(a, "head", {{0, -3, kEase}, {1.0, 3, kEase}, {2.0, -3}});
            break;
    }
    return a;
}

}  // namespace

// These must match the keys that BaseAnimations stores the fidgets under.
std::vector<std::string> FidgetAnimationNames() {
    return {"fidget_hop", "fidget_look", "fidget_stretch", "fidget_wave"};
}

std::string KindIdleName(TrackKind kind) {
    switch (kind) {
        case TrackKind::Beat:
            return "idle_beat";
        case TrackKind::Effect:
            return "idle_effect";
        case TrackKind::Melody:
            return "idle_melody";
        case TrackKind::Voice:
            return "idle_voice";
    }
    // Reached for a value with no case above; it is the same name as the resting idle.
    return "idle";
}

// Rotations are added to an arm that is drawn straight. On the left arm a negative upper value
// lifts it outwards; on the right a positive one does, so mirrored poses have opposite signs.
std::map<std::string, double> KindPose(TrackKind kind) {
    switch (kind) {
        case TrackKind::Beat:
            return {{"arm_upper_l", -45},
                    {"arm_lower_l", -100},
                    {"arm_upper_r", 45},
                    {"arm_lower_r", 100}};
        case TrackKind::Effect:
            return {{"arm_upper_l", -40},
                    {"arm_lower_l", -15},
                    {"arm_upper_r", 40},
                    {"arm_lower_r", 15}};
        case TrackKind::Melody:
            // Not mirrored: the right upper arm's -25 brings it inwards across the body, while the
            // left forearm folds back by 140.
            return {{"arm_upper_l", -50},
                    {"arm_lower_l", 140},
                    {"arm_upper_r", -25},
                    {"arm_lower_r", -30}};
        case TrackKind::Voice:
            // At 168 degrees the right forearm is folded almost fully back on the upper arm, which
            // brings the hand up to the face.
            return {{"arm_upper_l", -12},
                    {"arm_lower_l", 10},
                    {"arm_upper_r", 12},
                    {"arm_lower_r", 168}};
    }
    return {};
}

std::map<std::string, Animation> BaseAnimations() {
    std::map<std::string, Animation> all;
    all[kIdleAnimation] = Idle();
    all["fidget_hop"] = FidgetHop();
    all["fidget_look"] = FidgetLook();
    all["fidget_stretch"] = FidgetStretch();
    all["fidget_wave"] = FidgetWave();
    all[kActiveAnimation] = Active();
    all[kDeactiveAnimation] = Deactive();
    // A kind added to this list needs its own case in KindIdleName; otherwise the fallback name
    // would overwrite the resting idle stored above.
    for (TrackKind kind : {TrackKind::Beat, TrackKind::Effect, TrackKind::Melody, TrackKind::Voice})
        all[KindIdleName(kind)] = KindIdle(kind);
    return all;
}

}  // namespace contentgen::art
