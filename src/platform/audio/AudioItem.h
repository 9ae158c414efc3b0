#pragma once
// One named sound item: its category ("Sound" or "Music"), its own volume, whether it loops, and the
// samples its recipe rendered to. The mixer's copy of the samples (a Mix_Chunk in the device format)
// exists only while an audio device is open.
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace hl {

class AudioItem {
  public:
    std::string name;
    std::string category;
    float volume = 1.0f;
    bool loop = false;
    // Mono, in [-1, 1]; shared with every other load of the same recipe.
    std::shared_ptr<const std::vector<float>> samples;
    int sampleRate = 44100;

    double Seconds() const;
    Mix_Chunk* chunk() const { return chunk_.get(); }
    void SetChunk(Mix_Chunk* chunk);

  private:
    struct FreeChunk {
        void operator()(Mix_Chunk* c) const;
    };
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk_;
};

}  // namespace hl
