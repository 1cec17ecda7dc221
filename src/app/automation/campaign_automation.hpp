#pragma once
// Automation of the campaign: the `campaign` section of `dump` (score, streak, the state of the
// run and of every track button) and, in `dump_tree`, the text of every label ("text") and the
// state of each CampaignTrackButton ("indicator": "Start" / "Wait" / "Tap" / "", "track",
// "waiting", "assigned", "due_beat").
namespace lt::app {

void RegisterCampaignAutomation();

}  // namespace lt::app
