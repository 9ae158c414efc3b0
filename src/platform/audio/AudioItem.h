#pragma once
// One named sound item: its category ("Sound" or "Music"), its own volume, whether it loops, and how
// long its recipe renders. The samples themselves are in the toolkit's sound bank; the mixer's copy (a
// Mix_Chunk in the device format) is made on the item's first play, only when someone can hear it.
#include <memory>
#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace hl {

class AudioItem {
  public:
    std::string name;
    std::string category;
    float volume = 1.0f;
    bool loop = false;
    size_t frames = 0;  // samples the recipe renders to, known without rendering it
    int sampleRate = 44100;
    size_t sound = 0;  // the item's place in the toolkit's sound bank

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
