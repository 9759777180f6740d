// The message that the disk has no room for the save. It is shown once a run, on the first screen that runs after a
// write failed so and shows no other message; if that screen ends before it is answered, the next one shows it.
#pragma once

namespace qv {

class Screen;

// From the start of a run: nothing has been told, and a failed write shows the message on the running screen.
void watchForFullDisk();
// Shows the message on `screen` if it is due and the screen shows no other.
void tellFullDiskOn(Screen& screen);

}  // namespace qv
