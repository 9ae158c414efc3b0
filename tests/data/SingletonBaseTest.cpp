/*
 * Checks when SingletonBase makes its object, keeps it and makes it again. Two small types count
 * their constructions: one is kept at once, the other has an IsLoaded that decides whether it is
 * kept.
 */
#include "data/SingletonBase.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

struct Counted : SingletonBase<Counted> {
    // Static, so it outlasts ResetInstance; each test sets it back to 0 itself.
    static inline int made = 0;
    Counted() { ++made; }
    int value = 0;
};

// Refuses to be kept until told otherwise, like a table whose file is missing.
struct Picky : SingletonBase<Picky> {
    static inline bool good = false;
    static inline int made = 0;
    // Copies the flag when the object is made, so changing good later affects only the next
    // object.
    Picky() : loaded(good) { ++made; }
    bool IsLoaded() const { return loaded; }
    bool loaded;
};

TEST(SingletonBaseTest, MadeOnFirstReadAndKept) {
    Counted::ResetInstance();
    Counted::made = 0;
    EXPECT_FALSE(Counted::HasInstance());
    Counted::Instance().value = 5;
    EXPECT_EQ(Counted::Instance().value, 5);
    EXPECT_EQ(&Counted::Instance(), &Counted::Instance());
    EXPECT_EQ(Counted::made, 1);
    Counted::ResetInstance();
    // The value 5 is gone because the reset dropped the object and this read makes a second one.
    EXPECT_EQ(Counted::Instance().value, 0);
    EXPECT_EQ(Counted::made, 2);
}

TEST(SingletonBaseTest, AnObjectThatDidNotLoadIsNotKept) {
    Picky::ResetInstance();
    Picky::made = 0;
    Picky::good = false;
    Picky& first = Picky::Instance();
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_FALSE(Picky::HasInstance());
    EXPECT_EQ(&Picky::Instance(), &first);  // failed reads share one stand-in
    EXPECT_EQ(Picky::made, 2);              // but every read tried again
    Picky::good = true;
    EXPECT_TRUE(Picky::Instance().IsLoaded());
    EXPECT_TRUE(Picky::HasInstance());
    // Two failed reads and one good read make three; the read below finds the kept object and adds
    // none.
    EXPECT_EQ(Picky::made, 3);
    Picky::Instance();
    EXPECT_EQ(Picky::made, 3);
    Picky::ResetInstance();
}

}  // namespace
}  // namespace hl
