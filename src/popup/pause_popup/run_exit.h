#pragma once
// The ways out of a run that the pause screen and the death summary share.

namespace game::run_exit {

// The music's mute as the settings want it: muted exactly when its volume is at or
// below the muted level. The pause screen mutes it while it is open.
void restore_music_mute();
// Switches to the menu screen. Without a menu scene registered the game scene is
// played again instead (and the missing scene logged), so the player is never stuck.
void to_menu();
// Loads the game scene again, at the end of the frame.
void replay();

}  // namespace game::run_exit
