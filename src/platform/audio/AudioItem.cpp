/*
 * Computes an item's length in seconds and owns its mixer chunk, freeing the old one on
 * replacement.
 */
#include "platform/audio/AudioItem.h"

#include <SDL_mixer.h>

namespace hl {

double AudioItem::Seconds() const {
    return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
}

void AudioItem::SetChunk(Mix_Chunk* chunk) {
    chunk_.reset(chunk);
}

void AudioItem::FreeChunk::operator()(Mix_Chunk* c) const {
    if (c) Mix_FreeChunk(c);
}

}  // namespace hl
