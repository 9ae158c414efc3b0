/*
 * Records the piece's sequence number and positions its triggers.
 */
#include "streaming/Road.h"

namespace hl {

void Road::Init(int index) {
    tableIndex = index;
    PlaceColliders();
}

}  // namespace hl
