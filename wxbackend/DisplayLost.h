// The end of a run whose display goes away: its X server stops, or the desktop session it belongs to ends.
#pragma once

namespace wxbackend {

// Takes over from the toolkit the handling of a lost connection to the display, which ended the run with no word:
// the run's line for it (platform/RunStep.h) is told, naming the step the run was at, and the run ends as the toolkit
// ended it. Called once the toolkit has opened the display, since the toolkit installs its own handler there.
void TellDisplayLost();

}  // namespace wxbackend
