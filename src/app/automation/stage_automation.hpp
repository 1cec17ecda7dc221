#pragma once
// Automation of a running stage: the `performers` and `clock` sections of `dump` and the
// `beat_total` wait condition. They read whatever stage the active scene has (free play or a
// campaign stage) and report nothing when it has none.
namespace lt::app {

void RegisterStageAutomation();

}  // namespace lt::app
