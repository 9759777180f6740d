// The messages that the save cannot be written: one for a disk without room, one for any other failed write. Each is
// shown once a run, on the first screen that runs after a write failed so and shows no other message; if that screen
// ends before it is answered, the next one shows it. Where both are due, one follows the other.
#pragma once

namespace qv {

class Screen;

// From the start of a run: nothing has been told, and a failed write shows its message on the running screen.
void watchForFullDisk();
// Shows a message that is due on `screen`, if the screen shows no other.
void tellFullDiskOn(Screen& screen);

}  // namespace qv
