/*
 * Exercises the in-memory store through the CredentialStore interface: a second Set replaces the
 * value, Delete removes one key and leaves the other, and Wipe empties it, which size() on the
 * concrete type confirms.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryCredentialStore.h"

using namespace platform;

TEST(CredentialStoreTest, SetGetDeleteAndWipe) {
    MemoryCredentialStore store;
    CredentialStore& s = store;
    EXPECT_FALSE(s.Get("AuthTicket"));
    s.Set("AuthTicket", engine::Secret("ticket-one"));
    s.Set("UserPassword", engine::Secret("pass-one"));
    s.Set("AuthTicket", engine::Secret("ticket-two"));
    ASSERT_TRUE(s.Get("AuthTicket"));
    EXPECT_EQ(s.Get("AuthTicket")->reveal(), "ticket-two");
    s.Delete("AuthTicket");
    EXPECT_FALSE(s.Get("AuthTicket"));
    EXPECT_TRUE(s.Get("UserPassword"));
    s.Wipe();
    EXPECT_EQ(store.size(), 0u);
}
