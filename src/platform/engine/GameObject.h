#pragma once
// A scene object: name, tag, layer, active flag, one Transform, owned components and children.
// Objects are owned by the Engine; Destroy takes effect at the end of the frame.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class GameObject {
  public:
    // Creates an active object in the running engine, optionally under a parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static void Destroy(GameObject* go);
    static void Destroy(Component* c);
    // Destroys at once (scene unloads, tests); callbacks run before it returns.
    static void DestroyImmediate(GameObject* go);
    // Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool persistent() const { return persistent_; }
    bool isDestroying() const { return destroying_; }

    template <typename T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        static_cast<Component*>(raw)->phases_ = Component::PhasesOf<T>();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component by its registered type name; nullptr (and a logged error) when unknown.
    Component* AddComponent(const std::string& typeName);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
    }
    // Searches this object, then its descendants depth-first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children()) {
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* c : transform_.children())
            c->gameObject()->GetComponentsInChildren(out, includeInactive);
    }
    // Calls `fn(T*)` for each T on this object and its descendants, in the order GetComponentsInChildren
    // lists them, without building the list.
    template <typename T, typename Fn>
    void ForEachComponentInChildren(Fn&& fn, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) fn(t);
        }
        for (Transform* c : transform_.children())
            c->gameObject()->ForEachComponentInChildren<T>(fn, includeInactive);
    }
    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child look-ups by name: a path of direct children, or depth-first.
    GameObject* Find(std::string_view path);
    GameObject* FindDeep(std::string_view name);

    ~GameObject();

  private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string n) : name(std::move(n)), transform_(this) {}
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive();
    void ActivateTree();
    void DeactivateTree();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
};

}  // namespace hl
