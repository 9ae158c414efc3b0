/*
 * Carries a scene object through creation, attachment of components, activation changes and
 * destruction. Creation and destruction are handed to the current Engine, while activation is
 * worked out here. SetActive and OnParentChanged both end in RefreshActive, which compares the
 * wanted state with the current one and walks the subtree only on a change. Callbacks run in the
 * middle of these walks and may change the same objects, so state flags are set before each
 * callback and tested again after it.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cassert>

namespace hl {
namespace {
// The children an activation or deactivation walks, for all nested walks at once: each walk works on
// its own slice at the top, by index, so the stack may grow underneath it. Callbacks may reparent
// children while we walk; the slice is the list as it was, as a copy would be, without the copy.
std::vector<Transform*>& ChildStack() {
    static std::vector<Transform*> stack;
    return stack;
}
}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Engine::Get().NewObject(std::move(name));
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

void GameObject::Destroy(GameObject* go) {
    if (go) Engine::Get().QueueDestroy(go);
}

void GameObject::Destroy(Component* c) {
    if (c) Engine::Get().QueueDestroy(c);
}

// The pointer must not be used after this returns.
void GameObject::DestroyImmediate(GameObject* go) {
    if (go) Engine::Get().DestroyNow(go);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Detaching comes first because the flag belongs to roots: OnParentChanged clears it whenever
    // the object has a parent, so parenting it later also ends the persistence.
    if (go->transform_.parent()) go->transform_.SetParent(nullptr, true);
    go->persistent_ = true;
}

GameObject::~GameObject() = default;

// Takes ownership and sets the back pointers before Awake, which can therefore use its object and
// transform. On an inactive object the callbacks wait for ActivateTree.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = &transform_;
    components_.push_back(std::move(c));
    Engine::Get().Register(raw);
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Tested again because Awake may have disabled or destroyed the component or deactivated
        // the object.
        if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
            Engine::Get().RequestStart(raw);
        }
    }
}

Component* GameObject::AddComponent(const std::string& typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Error("unknown component type '{}' on object '{}'", typeName, name);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

GameObject* GameObject::Find(std::string_view path) {
    Transform* t = transform_.Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::FindDeep(std::string_view n) {
    Transform* t = transform_.FindDeep(n);
    return t ? t->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the stored flag changes and no callback runs; it takes effect
    // once the parent becomes active.
    RefreshActive();
}

void GameObject::OnParentChanged() {
    Engine& e = Engine::Get();
    if (transform_.parent()) {
        e.RemoveRoot(this);
        persistent_ = false;
    } else {
        e.AddRoot(this);
    }
    // The new parent may differ in activity: an active object moved under an inactive one is
    // deactivated here.
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* p = transform_.parent();
    bool should = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (should == activeInHierarchy_) return;
    if (should)
        ActivateTree();
    else
        DeactivateTree();
}

// Activation runs per object, parents first: Awake for every component that has not woken yet,
// then OnEnable for the enabled ones.
void GameObject::ActivateTree() {
    // Set before the callbacks, so a component added during Awake is woken by Attach itself; the
    // loop then reaches it and skips it as already awoken.
    activeInHierarchy_ = true;
    Engine& e = Engine::Get();
    // Walked by index with the size read afresh, since Awake may add components and reallocate the
    // vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_ && !c->destroyed_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy_) return;  // Awake deactivated us
    }
    // A second pass, so OnEnable runs after the object's other components have had their Awake.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && activeInHierarchy_) {
            c->enabledCalled_ = true;
            e.SyncLive(c);
            c->OnEnable();
            // A component that started in an earlier active spell gets OnEnable again but no
            // second start.
            if (!c->started_) e.RequestStart(c);
        }
    }
    // OnEnable may have deactivated this object, and its children must not be activated beneath
    // it.
    if (!activeInHierarchy_) return;
    std::vector<Transform*>& stack = ChildStack();
    // If an outer walk holds entries 0 to 2, this one begins at 3 and cuts the stack back to 3
    // when done, leaving the outer slice intact.
    const size_t base = stack.size();
    stack.insert(stack.end(), transform_.children().begin(), transform_.children().end());
    const size_t end = stack.size();
    for (size_t i = base; i < end; ++i) {
        GameObject* child = stack[i]->gameObject();
        // An earlier sibling's callbacks may have moved this child elsewhere or activated it
        // already.
        if (child->transform_.parent() == &transform_ && child->activeSelf_ && !child->activeInHierarchy_)
            child->ActivateTree();
    }
    stack.resize(base);
}

// Takes down this object's components before its children. The awoken flag stays set, so a later
// activation calls OnEnable without repeating Awake.
void GameObject::DeactivateTree() {
    activeInHierarchy_ = false;
    Engine& e = Engine::Get();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            e.SyncLive(c);
            c->OnDisable();
        }
        // Done for disabled components too, and after OnDisable, so routines or delayed calls
        // begun in that callback are also dropped.
        e.routines().StopAll(c);
        e.routines().CancelInvokes(c);
    }
    std::vector<Transform*>& stack = ChildStack();
    const size_t base = stack.size();
    stack.insert(stack.end(), transform_.children().begin(), transform_.children().end());
    const size_t end = stack.size();
    for (size_t i = base; i < end; ++i) {
        GameObject* child = stack[i]->gameObject();
        if (child->transform_.parent() == &transform_ && child->activeInHierarchy_) child->DeactivateTree();
    }
    stack.resize(base);
}

}  // namespace hl
