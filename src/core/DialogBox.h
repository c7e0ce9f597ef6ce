#pragma once

#include <string_view>

namespace qv {

class GameObject;

// What every dialog of the run does the same way: open and close through its "TriOpen"/"TriClose"
// animation, play the hub's sounds, and end the run after a declined revival.
class DialogBox {
public:
    // Shows the dialog and fires "TriOpen"; skipped when the dialog is absent.
    static void Open(GameObject* dialog);
    // Fires "TriClose", whose animation hides the dialog at its end; a dialog without an animation
    // controller is hidden at once.
    static void Close(GameObject* dialog);
    // A one-shot sound effect by clip name, when sound effects are on.
    static void PlaySound(std::string_view clip);
    static void PlayButtonSound() { PlaySound("audioButton"); }
    // The end of a run without revival: the one-time first-run bonus first, else the result pages.
    static void EndRun();
};

}  // namespace qv
