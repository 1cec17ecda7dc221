/*
 * Checks how SerializedDictionary converts between live entries and two parallel lists of keys and
 * values. SetStoredLists followed by OnAfterDeserialize loads the lists, and OnBeforeSerialize
 * fills the lists that KeyData and ValueData return.
 */
#include "foundation/serialized_dictionary.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lt {
namespace {

TEST(SerializedDictionaryTest, LoadingFollowsTheStoredListsRules) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> expected;
    };
    const Case cases[] = {
        {{"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}},  // last occurrence wins
        {{"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},     // surplus keys ignored
        {{"a"}, {1, 2, 3}, {{"a", 1}}},                      // surplus values ignored
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        SerializedDictionary<std::string, int> d;
        // An entry that is in none of the stored lists shows whether loading replaces the old
        // contents or merges into them.
        d["stale"] = 9;
        d.SetStoredLists(c.keys, c.values);
        d.OnAfterDeserialize();
        // Equal sizes plus the lookups below rule out extra keys as well as missing ones.
        EXPECT_EQ(d.size(), c.expected.size());
        for (auto& [k, v] : c.expected) {
            ASSERT_TRUE(d.contains(k)) << k;
            EXPECT_EQ(d.at(k), v) << k;
        }
        EXPECT_FALSE(d.contains("stale")) << "loading starts from an empty dictionary";
    }
}

TEST(SerializedDictionaryTest, StoringThenLoadingGivesBackTheSameEntriesInOrder) {
    SerializedDictionary<std::string, bool> d;
    d["Tut1"] = true;
    d["Tut2"] = false;
    d["CampaignTut0"] = true;
    // Erasing and adding again moves Tut2 behind CampaignTut0, so the stored order follows the
    // latest insertion, not the first one.
    d.erase("Tut2");
    d["Tut2"] = true;
    d.OnBeforeSerialize();
    EXPECT_EQ(d.KeyData(), (std::vector<std::string>{"Tut1", "CampaignTut0", "Tut2"}));
    SerializedDictionary<std::string, bool> copy;
    copy.SetStoredLists(d.KeyData(), d.ValueData());
    copy.OnAfterDeserialize();
    EXPECT_EQ(copy, d);
}

}  // namespace
}  // namespace lt
