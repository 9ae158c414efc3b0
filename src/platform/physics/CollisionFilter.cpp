/*
 * Keeps a symmetric table of layer pairs that do not meet and answers from it, both for Box2D's
 * solid contacts and for direct lookups. A write changes the pair in both rows, so a lookup needs
 * to read just one of them, in either order.
 */
#include "platform/physics/CollisionFilter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"

namespace hl {
namespace {
bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}
}  // namespace

CollisionFilter::CollisionFilter() = default;

void CollisionFilter::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers {} and {} must both be 0 to 31", a, b);
        return;
    }
    const uint32_t bitA = 1u << static_cast<unsigned>(a);
    const uint32_t bitB = 1u << static_cast<unsigned>(b);
    auto& rowA = ignored_[static_cast<size_t>(a)];
    auto& rowB = ignored_[static_cast<size_t>(b)];
    if (ignore) {
        rowA |= bitB;
        rowB |= bitA;
    } else {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
}

bool CollisionFilter::IsIgnored(int a, int b) const {
    // An out-of-range layer counts as not ignored, and the check keeps the shift below within the
    // 32 bits of a row.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (ignored_[static_cast<size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    auto* ca = reinterpret_cast<Collider*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider*>(b->GetUserData().pointer);
    // Without a collider there is no layer to look up, so such a fixture collides.
    if (!ca || !cb) return true;
    return !IsIgnored(ca->gameObject()->layer, cb->gameObject()->layer);
}

}  // namespace hl
