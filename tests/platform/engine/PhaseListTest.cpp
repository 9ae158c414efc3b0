/*
 * Checks that components are called back just in the phases they override, and in creation order
 * while the set of live components changes. Ticker writes its callbacks to one shared log, and the
 * tests clear that log, run a frame and compare the entries that came from Update. The changes are
 * made both between frames and from inside a running Update, since the second kind alters the list
 * while it is being walked.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

using PhaseListCalls = std::vector<std::string>;

// One list shared by the whole file. It keeps its entries until a test clears it, so clear it
// right before the frame to be measured.
PhaseListCalls& Log() {
    static PhaseListCalls calls;
    return calls;
}

// Logs its own name on each per-frame callback and runs an optional action during Update.
class Ticker : public Component {
  public:
    std::string tag;
    std::function<void()> onUpdate;
    void FixedUpdate() override { Log().push_back(tag + ".fixed"); }
    void Update() override {
        // Logged before the action runs, so the entry is there whatever the action switches off.
        Log().push_back(tag);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Log().push_back(tag + ".late"); }
};

class Quiet : public Component {};
class OnlyLate : public Component {
  public:
    void LateUpdate() override {}
};
// Overrides nothing itself: its phase has to be found through the base class.
class FromOnlyLate : public OnlyLate {};
class Toucher : public Component {
  public:
    void OnTriggerExit(Collider*) override {}
};

TEST(PhaseList, TypesOnlyJoinTheCallbacksTheyOverride) {
    EXPECT_EQ(Component::PhasesOf<Quiet>(), 0);
    EXPECT_EQ(Component::PhasesOf<OnlyLate>(), Component::kLateUpdatePhase);
    EXPECT_EQ(Component::PhasesOf<FromOnlyLate>(), Component::kLateUpdatePhase);
    EXPECT_EQ(Component::PhasesOf<Toucher>(), Component::kTriggerPhase);
    EXPECT_EQ(Component::PhasesOf<Ticker>(),
              Component::kFixedUpdatePhase | Component::kUpdatePhase | Component::kLateUpdatePhase);
}

Ticker* Add(GameObject* go, const std::string& tag) {
    auto* t = go->AddComponent<Ticker>();
    t->tag = tag;
    return t;
}

// The walk calls what is live when it reaches each place, in creation order, whatever the calls
// before it changed: as a walk over every component would.
TEST(PhaseList, ChangesDuringTheWalkFollowCreationOrder) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    Ticker* ta = Add(a, "a");
    Ticker* tb = Add(b, "b");
    Ticker* tc = Add(c, "c");
    Ticker* td = Add(a, "d");  // created last, on the first object
    // Lets the four components get through their Start, which a new component waits for before its
    // first Update.
    engine.Frame(1.0f / 60);

    struct Case {
        const char* name;
        std::function<void()> setUp;  // before the frame
        std::function<void()> during;  // in a's Update
        PhaseListCalls expected;
    };
    // The last case adds a component that nothing removes, so a case placed after it would find
    // "e" in its log as well. Keep it last.
    const Case cases[] = {
        {"all in creation order", nullptr, nullptr, {"a", "b", "c", "d"}},
        {"a later one disabled before its turn is skipped", nullptr, [&] { tc->SetEnabled(false); },
         {"a", "b", "d"}},
        {"a later one enabled before its turn runs", [&] { tc->SetEnabled(false); },
         [&] { tc->SetEnabled(true); }, {"a", "b", "c", "d"}},
        {"an earlier one enabled after its turn waits", [&] {
             // Here b does the enabling, when a's place in the walk has already gone by, so "a" is
             // missing from this frame although it ends the frame enabled.
             ta->onUpdate = nullptr;
             tb->onUpdate = [&] { ta->SetEnabled(true); };
             ta->SetEnabled(false);
         },
         nullptr, {"b", "c", "d"}},
        {"a deactivated object is skipped", nullptr, [&] { b->SetActive(false); }, {"a", "c", "d"}},
        {"an object back from the pool keeps its place", [&] { b->SetActive(false); },
         [&] { b->SetActive(true); }, {"a", "b", "c", "d"}},
        {"a component added now waits for its Start", nullptr, [&] { Add(b, "e"); }, {"a", "b", "c", "d"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Undoes what the case before switched off and drops its actions. The plain frame that
        // follows runs with the four tickers live, so the cases don't depend on each other's
        // leftovers.
        for (Ticker* t : {ta, tb, tc, td}) {
            t->SetEnabled(true);
            t->onUpdate = nullptr;
        }
        b->SetActive(true);
        engine.Frame(1.0f / 60);
        if (k.setUp) k.setUp();
        if (k.during) ta->onUpdate = k.during;
        // Cleared after the settling frame, so the log holds the measured frame alone.
        Log().clear();
        engine.Frame(1.0f / 60);
        PhaseListCalls updates;
        // The fixed and late entries carry a dot and the tags don't, so a name without a dot is an
        // Update call.
        for (const std::string& s : Log())
            if (s.find('.') == std::string::npos) updates.push_back(s);
        EXPECT_EQ(updates, k.expected);
    }
}

// Many objects going in and out of play (as pooled enemies do) and the list staying in order.
TEST(PhaseList, ChurnKeepsCreationOrder) {
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 600; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i));
        Add(go, std::to_string(i));
        objects.push_back(go);
    }
    for (int round = 0; round < 6; ++round) {
        // 7 leaves 1 when divided by 3, so the switched-off third moves by one each round: objects
        // 0, 3, 6 in round 0, then 2, 5, 8 in round 1. Objects thus keep leaving and rejoining at
        // places spread over the whole list.
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->SetActive((i * 7 + static_cast<size_t>(round)) % 3 != 0);
        Log().clear();
        engine.Frame(1.0f / 60);
        PhaseListCalls expected;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) expected.push_back(std::to_string(i));
        PhaseListCalls updates;
        for (const std::string& s : Log())
            if (s.find('.') == std::string::npos) updates.push_back(s);
        ASSERT_EQ(updates, expected) << "round " << round;
    }
    // Destroyed components leave the lists.
    for (size_t i = 0; i < objects.size(); i += 2)
        GameObject::Destroy(objects[i]);
    engine.Frame(1.0f / 60);
    Log().clear();
    // The last round left some survivors inactive, such as 1 and 7 (7 + 5 = 12, a multiple of 3),
    // so they are switched on before counting.
    for (size_t i = 1; i < objects.size(); i += 2)
        objects[i]->SetActive(true);
    engine.Frame(1.0f / 60);
    const auto updates = std::count_if(Log().begin(), Log().end(),
                                       [](const std::string& s) { return s.find('.') == std::string::npos; });
    // The 300 odd-numbered objects of 600, once each. A destroyed one still listed, or a survivor
    // listed twice, would raise the count.
    EXPECT_EQ(updates, 300);
}

}  // namespace
}  // namespace hl
