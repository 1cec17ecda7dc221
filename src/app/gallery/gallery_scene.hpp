#pragma once
// The widget gallery (`looptroupe --gallery`): every widget of the engine's interface and a few
// running tweens on one screen, in the game's palette, for looking at the look and for scripted
// checks of input. Objects a script acts on have stable names: PlayButton, SettingsButton,
// DisabledButton, TapCounter, SoundToggle, VibrationToggle, VolumeSlider, VolumeLabel,
// AlbumList (rows Row0..Row9), DragChip, Performer, PerformerStatus.
namespace lt::app {

class Gallery {
public:
    // Registers the gallery scene; returns its build index.
    static int Register();
};

}  // namespace lt::app
