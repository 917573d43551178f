/*
 * Checks that a cache with a cost budget evicts by recency of use and keeps its running cost
 * right.
 */
#include "platform/sdl/LruCache.h"

#include <string>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(LruCacheTest, DropsTheLeastRecentlyUsedOnceOverBudget) {
    LruCache<std::string, int> cache(10);
    cache.Insert("a", 1, 4);
    cache.Insert("b", 2, 4);
    ASSERT_NE(cache.Find("a"), nullptr); // a is now more recent than b
    // The total would be 12 against a budget of 10, so b goes and 8 remains.
    cache.Insert("c", 3, 4);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(cache.Cost(), 8u);
}

TEST(LruCacheTest, ReplacingAKeyCountsItsCostOnce) {
    LruCache<std::string, int> cache(10);
    cache.Insert("a", 1, 6);
    // Counting both costs would give 12 and exceed the budget.
    cache.Insert("a", 2, 6);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Cost(), 6u);
    EXPECT_EQ(*cache.Find("a"), 2);
}

TEST(LruCacheTest, AnOversizedValueStaysUntilTheNextInsertion) {
    LruCache<std::string, int> cache(10);
    cache.Insert("small", 1, 2);
    // The returned reference must be usable even though 50 exceeds the whole budget.
    int& big = cache.Insert("big", 2, 50);
    EXPECT_EQ(big, 2);
    EXPECT_EQ(cache.Find("small"), nullptr);
    cache.Insert("next", 3, 2);
    EXPECT_EQ(cache.Find("big"), nullptr);
    EXPECT_EQ(cache.Cost(), 2u);
}

} // namespace
} // namespace tavik
