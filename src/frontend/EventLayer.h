#pragma once
// The touch layers the UI camera can answer, and the physical layer each one stands for.
#include <cstdint>

namespace hl {

enum class EventLayer {
    Nothing = 0,
    EveryThing = 1,
    UI = 2,            // layer 5
    FirstDialog = 3,   // layer 11
    SecondDialog = 4,  // layer 12
    ThirdDialog = 5,   // layer 13
    FourthDialog = 6,  // layer 14
    Guide = 7,         // layer 17
};

// The layer mask the UI camera answers for a touch layer.
constexpr uint32_t EventLayerMask(EventLayer layer) {
    switch (layer) {
        case EventLayer::Nothing: return 0u;
        case EventLayer::EveryThing: return 0xffffffffu;
        case EventLayer::UI: return 1u << 5;
        case EventLayer::FirstDialog: return 1u << 11;
        case EventLayer::SecondDialog: return 1u << 12;
        case EventLayer::ThirdDialog: return 1u << 13;
        case EventLayer::FourthDialog: return 1u << 14;
        case EventLayer::Guide: return 1u << 17;
    }
    return 0u;
}

}  // namespace hl
