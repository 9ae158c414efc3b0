/*
 * Subscribes methods, a free function and lambdas to an Event and reads the order of calls from a
 * log they all write to. Removal goes by owner and method, by function or by owner alone, and also
 * has to work while the event is being raised.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

struct Listener {
    // Not owned. The listeners share one log, so it shows the order between them and not just the
    // calls of each.
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "!" + std::to_string(v)); }
};

// A plain function cannot carry a pointer to the log, so it takes it from here; the test sets it
// before the first Invoke.
std::vector<std::string>* g_log = nullptr;
void FreeHandler(int v) {
    g_log->push_back("free:" + std::to_string(v));
}

TEST(Event, CallsInOrderAndRemovesByIdentity) {
    std::vector<std::string> log;
    g_log = &log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Invoke(1);  // no subscriber: nothing happens
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    e.Add(&FreeHandler);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a!2", "free:2"}));

    log.clear();
    e.Remove(&a, &Listener::OnValue);  // same owner, other method stays
    e.Remove(&FreeHandler);
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3", "a!3"}));

    e.Clear();
    EXPECT_TRUE(e.Empty());
}

TEST(Event, ChangesDuringRaiseAreSafe) {
    Event<int> e;
    std::vector<int> calls;
    // Empty on purpose: the event tells owners apart by address, and two objects alive together
    // have different ones.
    struct Owner {
    } owner, other;
    e.AddLambda(&owner, [&](int v) {
        calls.push_back(v);
        e.RemoveAll(&other);                                           // removed before its turn
        e.AddLambda(&owner, [&](int w) { calls.push_back(w * 10); });  // runs from the next raise
    });
    e.AddLambda(&other, [&](int) { calls.push_back(-1); });
    e.Invoke(1);
    // Only the first handler ran: the one of `other` was removed before its turn, and the one just
    // added, which would have pushed 10, waits for the next raise.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Takes away the handler added during the raise as well; otherwise the next Invoke would
    // record 20.
    e.RemoveAll(&owner);
    e.Invoke(2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace hl
