// The program's start-up and run, once the application object exists.
#pragma once

// Creates fPlurinoms (whose creation runs FormCreate) and then fHelp, hidden,
// runs the event loop until the main window is closed, destroys both windows
// and returns the exit status.
int RunPlurinoms();
