#pragma once
// SIGINT, SIGTERM and SIGHUP end the game the way closing its window does: the frame loop sees the
// request at its next frame and the program saves and exits. SDL would turn them into a quit event
// that only a windowed loop reads, so SDL is told to leave them alone. A second signal while the first
// is being handled ends the process at once.
namespace hl {

class QuitSignals {
  public:
    // Before SDL starts.
    static void Install();
    // The signal that asked the game to stop, or 0.
    static int Received();
    // For tests: as if `signal` had arrived (0 clears).
    static void Raise(int signal);
};

}  // namespace hl
