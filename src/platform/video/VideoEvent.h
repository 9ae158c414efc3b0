#pragma once
// What the player tells a package-style listener about its playback.
namespace hl {

enum class VideoEvent {
    ReadyToPlay,      // the clip is loaded and can start
    FirstFrameReady,  // the first frame of the playback is up
    FinishedPlaying,  // the playback reached the clip's end
};

}  // namespace hl
