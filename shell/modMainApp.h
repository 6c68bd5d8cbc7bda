#pragma once
#include <functional>

class frmMain;
class frmImgEdit;

// Start-up and the program's long-lived windows.

// The program's entry routine: the second-instance question, then InitApp.
void Main();
// Loads the main window (its Load handler runs), loads the editor hidden,
// shows the main window and gives the custom font size its first value.
void InitApp();

// The main window, or null before InitApp.
frmMain* MainForm();
// The editor window; referring to it loads it (its Load handler runs) when it
// is not loaded, as after its close box unloaded it.
frmImgEdit& ImgEditForm();
bool ImgEditFormLoaded();
// Unloads the editor when it is loaded (its Unload handler runs).
void UnloadImgEditForm();

// Ends the program at once: no window handler runs any more, and a routine
// that lets events run between its units does not go on. Open C streams are
// flushed; a routine that must finish a file on the way out registers with
// std::at_quick_exit.
void EndProgram();
// Tests replace the ending (null: the real one).
void SetEndProgramHook(std::function<void()> hook);
