#pragma once
// A request for a blurred copy of the finished frame (the dimming behind a dialog shows the screen it
// covers, softened). Game code asks; the render pass takes the copy at the end of the next frame it
// draws and keeps it in the render context until the next request.
namespace hl {

class FrameSnapshot {
  public:
    static void Request() { requested_ = true; }
    // True once per request (the render pass).
    static bool TakeRequest() {
        const bool r = requested_;
        requested_ = false;
        return r;
    }

  private:
    static inline bool requested_ = false;
};

}  // namespace hl
