/*
 * Checks an event's handler list, above all while it is changed from inside a raise. Each test
 * adds lambdas that count or log their calls to a local event, raises it and compares the outcome.
 * A removal or a clear counts within the running raise, an added handler waits for the next one,
 * and a nested raise goes through the handlers again. The lambdas capture locals by reference, so
 * whatever they use must outlive the last raise.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(EventTest, CallsHandlersInOrderWithArguments) {
    Engine::Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event += [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); };
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, RemoveByHandle) {
    Engine::Event<> event;
    int a = 0, b = 0;
    auto ha = event.Add([&] { ++a; });
    event.Add([&] { ++b; });
    EXPECT_TRUE(event.Remove(ha));
    EXPECT_FALSE(event.Remove(ha));
    // A default handle belongs to no handler, so removing it reports false and leaves b's handler
    // in place.
    EXPECT_FALSE(event.Remove({}));
    event.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlerRemovesItselfDuringRaise) {
    Engine::Event<> event;
    int calls = 0;
    Engine::EventHandle self;
    // The lambda reads self when it runs, not when it is added. By then Add has returned and
    // stored the handle.
    self = event.Add([&] {
        ++calls;
        event.Remove(self);
    });
    int other = 0;
    event.Add([&] { ++other; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    // Two raises give 2: taking out the first handler in mid-raise must not make the loop skip the
    // one after it.
    EXPECT_EQ(other, 2);
    EXPECT_FALSE(event.Contains(self));
}

TEST(EventTest, HandlerRemovedByEarlierHandlerIsNotCalledInThatRaise) {
    Engine::Event<> event;
    int later = 0;
    Engine::EventHandle laterHandle;
    // laterHandle is still empty here. It is filled by the next statement, before the raise that
    // reads it.
    event.Add([&] { event.Remove(laterHandle); });
    laterHandle = event.Add([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Engine::Event<> event;
    int added = 0;
    bool once = false;
    event.Add([&] {
        if (!once) {
            once = true;
            event.Add([&] { ++added; });
        }
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(event.Count(), 2u);
    event.Raise();
    EXPECT_EQ(added, 1);
}

// A handler small enough to live inside the event's own storage, which sees where it runs from.
struct PlaceWatcher {
    struct Probe {
        Engine::Event<int>* event;
        std::vector<const void*> places;
        int addedCalls = 0;
    };
    Probe* probe;
    void operator()(int depth) const {
        // Nothing of this object is read after handlers are added.
        Probe* p = probe;
        p->places.push_back(this);
        // Sixteen additions in mid-raise put pressure on the handler storage. The nested raise
        // then records this object's address a second time, so a move would show as two different
        // places. Depth 1 adds nothing, which ends the recursion.
        if (depth == 0) {
            for (int i = 0; i < 16; ++i) {
                p->event->Add([p](int) { ++p->addedCalls; });
            }
            p->event->Raise(1);
        }
    }
};

TEST(EventTest, HandlersAddedDuringARaiseLeaveTheRunningOneInPlace) {
    Engine::Event<int> event;
    PlaceWatcher::Probe probe{&event, {}, 0};
    event.Add(PlaceWatcher{&probe});
    event.Raise(0);
    // The nested raise found the running handler where it was, and none of the added ones yet.
    ASSERT_EQ(probe.places.size(), 2u);
    EXPECT_EQ(probe.places[0], probe.places[1]);
    EXPECT_EQ(probe.addedCalls, 0);
    EXPECT_EQ(event.Count(), 17u);
    // Depth 2 neither adds nor raises, so each of the 16 added handlers runs exactly once.
    event.Raise(2);
    EXPECT_EQ(probe.addedCalls, 16);
}

TEST(EventTest, HandlerAddedAndRemovedInTheSameRaiseIsNeverCalled) {
    Engine::Event<> event;
    int added = 0;
    event.Add([&] {
        auto h = event.Add([&] { ++added; });
        event.Remove(h);
    });
    event.Raise();
    // Clearing also drops the adding handler, so the second raise would reveal a leftover of the
    // removed one.
    event.Clear();
    event.Raise();
    EXPECT_EQ(added, 0);
}

TEST(EventTest, ClearDuringRaiseStopsTheRest) {
    Engine::Event<> event;
    int later = 0;
    event.Add([&] { event.Clear(); });
    event.Add([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, NestedRaiseCallsEachHandlerAgain) {
    Engine::Event<int> event;
    std::vector<int> seen;
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) {
            event.Raise(1);
        }
    });
    event.Add([&](int depth) { seen.push_back(10 + depth); });
    event.Raise(0);
    // The first handler logs 0 and raises again, which logs 1 and 11. Then the outer raise goes on
    // to the second handler with 10.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

TEST(EventTest, ThrowingHandlerLeavesTheEventUsable) {
    Engine::Event<> event;
    int calls = 0;
    Engine::EventHandle thrower = event.Add([&] {
        event.Remove(thrower);
        throw std::runtime_error("boom");
    });
    event.Add([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The first raise threw before it reached the counter, so the 1 below comes from this raise
    // alone. It also shows that the removal made before the throw held.
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, EmptyHandlerIsNotAdded) {
    Engine::Event<> event;
    EXPECT_FALSE(event.Add(nullptr).Valid());
    EXPECT_TRUE(event.Empty());
}

} // namespace
