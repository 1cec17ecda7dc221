#pragma once
// The interface's part of the automation: call RegisterUiAutomation() once at start-up, after
// the built-in automation commands.
//   {"wait_until": {"panel": "PopupSetting"}}                      until that panel is open
//   {"wait_until": {"panel": {"name": "PopupSetting", "open": false}}}  until it is closed
//   dump sections "screens" (the screen stack, top last) and "popups" (oldest first)
namespace lt {

void RegisterUiAutomation();

}  // namespace lt
