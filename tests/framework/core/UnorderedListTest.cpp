/*
 * Checks a list that keeps its elements packed at the front of its storage and gives up their
 * order to make removal and insertion cheap. Two numbers matter throughout: the count, which
 * limits writing, searching and walking, and the capacity, which limits reading by index. The
 * tests trace how the capacity grows, which element moves when one is removed or inserted, which
 * indices are refused, and what a loop sees when the list changes under it.
 */
#include "framework/core/UnorderedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Zarn::UnorderedList;

// Uses the list's own iteration, so the result stops at the count and shows the elements in their
// stored order.
std::vector<std::string> Elements(const UnorderedList<std::string>& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item);
    return out;
}

TEST(UnorderedList, GrowsByTheLargerOfCapacityAndTwo) {
    UnorderedList<int> list(0);
    std::vector<int> capacities;
    for (int i = 0; i < 5; ++i) {
        list.Add(i);
        capacities.push_back(list.Capacity());
    }
    // Growth adds the larger of the capacity and 2: 0 becomes 2 at the first Add, 2 becomes 4 at
    // the third, 4 becomes 8 at the fifth.
    EXPECT_EQ(capacities, (std::vector<int>{2, 2, 4, 4, 8}));
    EXPECT_EQ(UnorderedList<int>().Capacity(), 4);

    UnorderedList<int> five(5);
    for (int i = 0; i < 6; ++i) five.Add(i);
    EXPECT_EQ(five.Capacity(), 10);

    list.Clear();
    // Clear gives up the storage too, so the next Add grows from 0 again.
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(1);
    EXPECT_EQ(list.Capacity(), 2);

    UnorderedList<int> fromSequence(std::vector<int>{7, 8, 9});
    EXPECT_EQ(fromSequence.Capacity(), 3);
    EXPECT_EQ(fromSequence.ToEntriesString(), "[7, 8, 9]");
}

TEST(UnorderedList, RemovalMovesTheLastElementIntoTheHole) {
    struct Case {
        const char* what;
        std::function<void(UnorderedList<std::string>&)> change;
        std::vector<std::string> expected;
    };
    // Insert does not shift the tail: putting "x" at 1 sends the displaced "b" to the end. Each
    // case starts from a fresh list of four.
    const std::vector<Case> cases = {
        {"remove at 1", [](auto& l) { l.RemoveAt(1); }, {"a", "d", "c"}},
        {"remove the last", [](auto& l) { l.RemoveAt(3); }, {"a", "b", "c"}},
        {"remove by value", [](auto& l) { EXPECT_TRUE(l.Remove("a")); }, {"d", "b", "c"}},
        {"remove a missing value", [](auto& l) { EXPECT_FALSE(l.Remove("x")); }, {"a", "b", "c", "d"}},
        {"insert in the middle", [](auto& l) { l.Insert(1, "x"); }, {"a", "x", "c", "d", "b"}},
        {"insert at the count", [](auto& l) { l.Insert(4, "x"); }, {"a", "b", "c", "d", "x"}},
    };
    for (const auto& c : cases) {
        UnorderedList<std::string> list(std::vector<std::string>{"a", "b", "c", "d"});
        c.change(list);
        EXPECT_EQ(Elements(list), c.expected) << c.what;
    }

    UnorderedList<std::string> list(std::vector<std::string>{"a", "b", "c", "d"});
    list.RemoveAt(1);
    EXPECT_EQ(list[3], "");  // the vacated slot holds nothing
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_TRUE(list.Contains("d"));
    EXPECT_FALSE(list.Contains(""));  // empty slots beyond the count do not count
}

TEST(UnorderedList, BadIndicesThrowOutOfRange) {
    UnorderedList<int> list(4);
    list.Add(1);
    list.Add(2);
    // Reading is checked against the capacity of 4, but Set and RemoveAt against the count of 2.
    EXPECT_EQ(list[3], 0);  // inside the capacity: the empty slot
    EXPECT_THROW((void)list[4], std::out_of_range);
    EXPECT_THROW((void)list[-1], std::out_of_range);
    EXPECT_THROW(list.Set(2, 5), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    // Inserting at the count itself would append; one further would leave a gap.
    EXPECT_THROW(list.Insert(3, 5), std::out_of_range);
    EXPECT_EQ(list.Count(), 2);
    list.Set(1, 5);
    EXPECT_EQ(list.ToEntriesString(), "[1, 5]");
    EXPECT_EQ(UnorderedList<int>().ToEntriesString(), "[]");

    std::vector<int> target(3, -1);
    // The second argument is the first position written in the target. From 1 there is room for
    // both elements, from 2 for only one.
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{-1, 1, 5}));
    EXPECT_THROW(list.CopyTo(target, 2), std::out_of_range);
}

TEST(UnorderedList, EnumerationFollowsTheCurrentCount) {
    UnorderedList<std::string> list(std::vector<std::string>{"a", "b", "c", "d"});
    std::vector<std::string> seen;
    for (auto& item : list) {
        seen.push_back(item);
        // At index 1 the removal puts "d" under the cursor. The walk goes on to index 2, finds
        // "c", and ends because the count is now 3.
        if (item == "b") list.Remove("b");  // "d" moves into b's slot and is skipped
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));

    seen.clear();
    for (auto& item : list) {
        seen.push_back(item);
        // The size check limits this to one Add; adding at each step would keep the walk going
        // forever.
        if (seen.size() == 1) list.Add("e");  // added during the walk: reached
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "d", "c", "e"}));
}

TEST(UnorderedList, SettingTheCapacityKeepsWhatFits) {
    UnorderedList<int> list(std::vector<int>{1, 2, 3, 4});
    // Cutting below the count drops 3 and 4 for good; the larger capacity set afterwards brings
    // only empty slots.
    list.SetCapacity(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ToEntriesString(), "[1, 2]");
    list.SetCapacity(6);
    EXPECT_EQ(list.Capacity(), 6);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[5], 0);
}

}  // namespace
