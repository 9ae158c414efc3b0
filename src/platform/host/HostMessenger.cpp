/*
 * Routes a host message to a root object of the running scene and offers it to every receiver
 * component there. It runs synchronously, so handlers have finished when Send returns. A missing
 * scene, object or method gives a warning and false.
 */
#include "platform/host/HostMessenger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/HostMessageReceiver.h"

#include <exception>
#include <vector>

namespace hl {

bool HostMessenger::Send(const std::string& objectName, const std::string& method, const std::string& arg) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Warning("host message {}.{}: no scene is running", objectName, method);
        return false;
    }
    GameObject* target = nullptr;
    // Only roots are searched, so a child with this name is not found. Of several matches the
    // first in root order wins; inactive objects and those being destroyed are passed over.
    for (GameObject* root : engine->roots()) {
        if (root->name == objectName && root->activeInHierarchy() && !root->isDestroying()) {
            target = root;
            break;
        }
    }
    if (!target) {
        Log::Warning("host message {}.{}: no active object '{}'", objectName, method, objectName);
        return false;
    }
    std::vector<HostMessageReceiver*> receivers;
    target->GetComponents(receivers);
    bool taken = false;
    for (HostMessageReceiver* receiver : receivers) {
        // The argument comes from outside the game: a handler that throws must not take the frame down.
        try {
            // The call stands left of || so that later receivers still get the message after one
            // has taken it.
            taken = receiver->ReceiveHostMessage(method, arg) || taken;
        } catch (const std::exception& e) {
            Log::Error("host message {}.{}(\"{}\") failed: {}", objectName, method, arg, e.what());
            // A handler that threw did know the method, so the "no such method" warning below
            // would mislead.
            taken = true;
        }
    }
    if (!taken) Log::Warning("host message {}.{}: '{}' has no such method", objectName, method, objectName);
    return taken;
}

}  // namespace hl
