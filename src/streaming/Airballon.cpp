/*
 * Moves the whole object every frame and recycles its child tiles to keep the strip endless. Start
 * collects the tiles, and LateUpdate passes the frame time to Step, which uses index and nextPosY
 * to decide which tile jumps and when.
 */
#include "streaming/Airballon.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "streaming/ScrollStrip.h"

#include <cmath>

namespace hl {

void Airballon::Load(const Fields& fields) {
    ScrollStrip::Load(fields, direction, width, speed);
}

void Airballon::CollectTiles() {
    tranList = transform()->children();
    index = static_cast<int>(tranList.size()) - 1;
    nextPosY = width;
}

void Airballon::Start() {
    CollectTiles();
}

void Airballon::LateUpdate() {
    Step(Time::deltaTime());
}

void Airballon::Step(float deltaTime) {
    transform()->Translate(DirectionVector(direction) * speed * deltaTime);
    if (tranList.empty() || width <= 0.0f) return;
    // The distance travelled either way, so a strip that sinks wraps as one that rises does.
    if (std::fabs(transform()->localPosition().y) > nextPosY) {
        Transform* tile = tranList[static_cast<size_t>(index)];
        // The jump is the length of the whole strip: three tiles of width 10 give 30.
        const float strip = width * static_cast<float>(tranList.size());
        tile->SetLocalPosition(tile->localPosition() + WrapShift(direction, strip));
        index -= 1;
        if (index < 0) index = static_cast<int>(tranList.size()) - 1;
        // The object's own position is not reset, so the threshold grows with it: 10, 20, 30.
        nextPosY += width;
    }
}

}  // namespace hl
