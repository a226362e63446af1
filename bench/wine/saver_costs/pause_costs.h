// The saver paused while nobody can see it: what it costs then against drawing, and how soon it
// draws again once the pause ends.
#pragma once

namespace saver_costs {

// In a process of its own: the windowed saver drawing for `seconds`, then paused for as long,
// then `resumes` pauses each ended by the session's message; prints its rows and ends the process.
[[noreturn]] void MeasurePauseChild(double seconds, int resumes);

}  // namespace saver_costs
