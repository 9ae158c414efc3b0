/*
 * Spawns the menu background once at start and afterwards only switches it on and off. Awake
 * publishes the object through Instance, and CreateMainBg stores the spawned transform that Show
 * and Hide use.
 */
#include "streaming/BGManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/host/ADInterface.h"

namespace hl {

void BGManager::Awake() {
    Instance = this;
}

void BGManager::OnDestroy() {
    // Instance is cleared only if it still points here, so a newer manager that has taken over
    // stays registered.
    if (Instance == this) Instance = nullptr;
}

void BGManager::Start() {
    spUIModules = PoolManager::Get("UIModulesPool");
    CreateMainBg();
}

void BGManager::CreateMainBg() {
    GameObject* go = spUIModules->Spawn(kTemplate, transform()->position(), transform()->rotation(), transform());
    if (!go) {
        Log::Error("menu background: the template '{}' is missing; the menu shows no background", kTemplate);
        return;
    }
    go->transform()->SetParent(transform(), false);
    go->SetActive(false);
    go->SetActive(true);
    tranMainBg = go->transform();
}

void BGManager::Show() {
    // The pointer is null when the template was missing; the host is told either way.
    if (tranMainBg) tranMainBg->gameObject()->SetActive(true);
    ADInterface::SendPointType(ADPointType::MainStart);
}

void BGManager::Hide() {
    if (tranMainBg) tranMainBg->gameObject()->SetActive(false);
    ADInterface::SendPointType(ADPointType::MainEnd);
}

}  // namespace hl
