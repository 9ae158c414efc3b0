// One fuzzer executable per target: HL_FUZZ_TARGET names the entry function (see FuzzTargets.h).
#include "FuzzTargets.h"

#include "FuzzSupport.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Never the player's own data folder; errors only on the console (run with -close_fd_mask=3 to
    // silence even those).
    hl::DataFolder::Set(hl::fuzz::ScratchDir("data"));
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    hl::Log::Init({}, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return hl::fuzz::HL_FUZZ_TARGET(data, size);
}
