/*
 * Moves a parent object and recycles its child tiles in turn. CollectTiles sorts the children and
 * resets the wrap counters, and Step then shifts the parent and compares its local x with the next
 * threshold. It runs in LateUpdate, after the frame's ordinary updates.
 */
#include "streaming/Move.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "streaming/ScrollStrip.h"

#include <algorithm>
#include <cmath>

namespace hl {

void Move::Load(const Fields& fields) {
    ScrollStrip::Load(fields, direction, width, speed);
}

void Move::CollectTiles() {
    tranList = transform()->children();
    auto key = [this](const Transform* t) {
        const glm::vec3& p = t->localPosition();
        return direction == Direction::Left || direction == Direction::Right ? p.x : p.y;
    };
    const bool ascending = direction == Direction::Left || direction == Direction::Up;
    // Going left, the tile with the smallest x comes first; going right, the one with the largest.
    // Tiles at equal positions keep their child order.
    std::stable_sort(tranList.begin(), tranList.end(), [&](const Transform* a, const Transform* b) {
        return ascending ? key(a) < key(b) : key(a) > key(b);
    });
    index = 0;
    nextPosX = width;
}

void Move::Start() {
    CollectTiles();
}

void Move::LateUpdate() {
    Step(Time::deltaTime());
}

void Move::Step(float deltaTime) {
    if (speed == 0.0f) return;
    transform()->Translate(DirectionVector(direction) * speed * deltaTime);
    if (tranList.empty() || width <= 0.0f) return;
    if (std::fabs(transform()->localPosition().x) > nextPosX) {
        Transform* tile = tranList[static_cast<size_t>(index)];
        // Three tiles of width 10 make a strip of 30: going left, the tile at local x 0 lands at
        // 30, just behind the one at 20, and the threshold rises from 10 to 20.
        const float strip = width * static_cast<float>(tranList.size());
        tile->SetLocalPosition(tile->localPosition() + WrapShift(direction, strip));
        index = (index + 1) % static_cast<int>(tranList.size());
        nextPosX += width;
    }
}

}  // namespace hl
