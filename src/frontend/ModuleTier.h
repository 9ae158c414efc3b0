#pragma once
// Where a module stands among the screens: which touch layer the UI camera answers while it is in front,
// and how the translucent mask sits behind it (layer, sorting order, shown or faded, which sprites).
#include "frontend/EventLayer.h"
#include "frontend/UISceneModuleType.h"

#include <optional>

namespace hl {

enum class ModuleTierKind { Base, Overlay, FirstDialog, SecondDialog, ThirdDialog, None, Guide };

struct ModuleTier {
    ModuleTierKind kind = ModuleTierKind::Base;
    // The touch layer to set; empty for tiers that leave it as it is (the overlay).
    std::optional<EventLayer> touchLayer;
    // The mask's layer and sorting order; empty layer: the mask keeps its layer.
    std::optional<int> maskLayer;
    std::optional<int> maskOrder;  // empty: the mask keeps its sorting order
    bool maskShown = false;        // dialog tiers fade the mask in, the others fade it out
    bool maskUntouched = false;    // the in-run hint leaves the mask exactly as it is

    static ModuleTier Of(UISceneModuleType type);
};

// Which mask sprites a module uses behind it.
struct MaskSprites {
    bool black = false;
    bool blurred = false;
    static MaskSprites For(UISceneModuleType type);
};

}  // namespace hl
