#include "platform/tween/TweenManager.h"

namespace hl {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Update(float, float) {}
void TweenManager::OnObjectDestroyed(GameObject*) {}
}  // namespace hl
