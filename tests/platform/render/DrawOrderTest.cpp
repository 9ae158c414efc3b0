// The shipped art in its draw order: heroes and enemies walk through pickups and past obstacles, so
// every piece of them draws after (over) those, and the road still draws under all of it.
#include "app/ComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hl {
namespace {

bool Starts(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

enum class Kind { Road, Obstacle, Pickup, Character };

TEST(DrawOrder, HeroesAndEnemiesDrawOverPickupsAndObstaclesAndTheRoadUnderAll) {
    RegisterComponentTypes();
    Templates::LoadAll();
    Engine engine;
    GameObject* cg = GameObject::Create("Main Camera");
    cg->tag = "MainCamera";
    cg->transform()->SetPosition({0, 4.6f, -60});
    Camera* cam = cg->AddComponent<Camera>();
    cam->fieldOfView = 15.0f;
    cam->cullingMask = ~(1u << 5);  // not the HUD, where a boss's health bar is drawn

    // Everything stands where the game puts it: on the road line, at depth 0.
    std::map<const GameObject*, std::pair<Kind, std::string>> roots;
    std::vector<GameObject*> violent;
    auto place = [&](const std::string& name, Kind kind, glm::vec3 euler, glm::vec3 scale) {
        GameObject* go = Templates::Instantiate(name);
        ASSERT_NE(go, nullptr) << name;
        go->transform()->SetPosition({0, kind == Kind::Pickup ? 1.0f : 0.0f, 0});
        go->transform()->SetLocalEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        roots[go] = {kind, name};
        if (Starts(name, "Zorvan") && scale.y > 1.0f) violent.push_back(go);
    };
    int characters = 0, pickups = 0, obstacles = 0;
    for (const std::string& name : Templates::Names()) {
        if (Starts(name, "Zorvan")) {
            // Facing either way, and in the violent state's larger size with its armour on.
            place(name, Kind::Character, {0, 0, 0}, {1, 1, 1});
            place(name, Kind::Character, {0, 0, 0}, {-1.5f, 1.5f, 1.5f});
            ++characters;
        } else if (Starts(name, "Zombie_") || Starts(name, "Boss_")) {
            place(name, Kind::Character, {0, 0, 0}, {1, 1, 1});
            place(name, Kind::Character, {0, 180, 0}, {1, 1, 1});
            ++characters;
        } else if (Starts(name, "Prop_")) {
            place(name, Kind::Pickup, {0, 0, 0}, {1, 1, 1});
            ++pickups;
        } else if (Starts(name, "Obstacle_")) {
            place(name, Kind::Obstacle, {0, 0, 0}, {1, 1, 1});
            ++obstacles;
        } else if (Starts(name, "RoadPiece_")) {
            place(name, Kind::Road, {0, 0, 0}, {1, 1, 1});
        }
    }
    ASSERT_GE(characters, 10);
    ASSERT_GE(pickups, 3);
    ASSERT_GE(obstacles, 3);
    // The violent look: every part's armour shown.
    std::function<void(Transform*)> armour = [&](Transform* t) {
        if (t->gameObject()->name == "Violent") t->gameObject()->SetActive(true);
        for (Transform* child : t->children())
            armour(child);
    };
    for (GameObject* hero : violent)
        armour(hero->transform());
    engine.Frame(1.0f / 60.0f);  // the figures take their poses

    Renderer renderer;
    const std::vector<RenderComponent*>& order = renderer.Collect(*cam);
    std::map<Kind, int> first, last;
    std::map<Kind, std::string> firstName, lastName;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const Transform* t = order[i]->transform();
        while (t->parent())
            t = t->parent();
        auto it = roots.find(t->gameObject());
        // Body art only: a figure's dust or sparks may fly anywhere.
        if (it == roots.end() || !(dynamic_cast<const SpriteRenderer*>(order[i]) ||
                                   dynamic_cast<const ShapeRenderer*>(order[i])))
            continue;
        const Kind k = it->second.first;
        const std::string name = it->second.second + "/" + order[i]->gameObject()->name;
        if (!first.count(k)) first[k] = i, firstName[k] = name;
        last[k] = i, lastName[k] = name;
    }
    ASSERT_EQ(first.size(), 4u);
    EXPECT_LT(last[Kind::Pickup], first[Kind::Character])
        << lastName[Kind::Pickup] << " draws over " << firstName[Kind::Character];
    EXPECT_LT(last[Kind::Obstacle], first[Kind::Character])
        << lastName[Kind::Obstacle] << " draws over " << firstName[Kind::Character];
    EXPECT_LT(last[Kind::Road], first[Kind::Pickup])
        << lastName[Kind::Road] << " draws over " << firstName[Kind::Pickup];
    EXPECT_LT(last[Kind::Road], first[Kind::Obstacle])
        << lastName[Kind::Road] << " draws over " << firstName[Kind::Obstacle];
}

}  // namespace
}  // namespace hl
