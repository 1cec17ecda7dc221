/*
 * Checks the id of a sound event, four 32-bit words, in its text form of 32 hex digits and as a
 * key in hashed sets. Text is written in lower case and read in either case, and anything of
 * another length or with another character gives no id.
 */
#include "platform/audio/sound_event_id.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace lt::platform {
namespace {

TEST(SoundEventId, HexRoundTripKeepsWordOrderAndDigits) {
    // The first and third words begin with zero digits, so a writer that did not pad each word to
    // eight digits would shorten the text.
    SoundEventId id{{0x0123abcdu, 0xffffffffu, 0x00000001u, 0x80000000u}};
    EXPECT_EQ(id.ToHex(), "0123abcdffffffff0000000180000000");
    EXPECT_EQ(SoundEventId::FromHex(id.ToHex()), id);
    EXPECT_EQ(SoundEventId::FromHex("0123ABCDFFFFFFFF0000000180000000"), id);
}

TEST(SoundEventId, BadTextIsRejected) {
    for (const char* text : {"", "0123", "0123abcdffffffff000000018000000",  // one digit short
                             "0123abcdffffffff00000001800000000",            // one too many
                             "0123abcdffffffff0000000180000g00", "0123abcd-fffffff0000000180000000",
                             " 123abcdffffffff0000000180000000"})
        EXPECT_FALSE(SoundEventId::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(SoundEventId, AllZeroMeansNoSound) {
    EXPECT_TRUE(SoundEventId{}.IsNull());
    EXPECT_TRUE(SoundEventId::FromHex(std::string(32, '0'))->IsNull());
    // Sets one word at a time, so a null check that skipped a word would fail for that word.
    for (int word = 0; word < 4; ++word) {
        SoundEventId id;
        id.words[word] = 1;
        EXPECT_FALSE(id.IsNull()) << word;
    }
}

TEST(SoundEventId, DistinctIdsStayDistinctInHashedSets) {
    // The same 64 values go into each word in turn, giving 256 ids. Hash collisions alone would
    // not lower the count, since the set settles them by equality; an equality that overlooked a
    // word would.
    std::unordered_set<SoundEventId> set;
    for (std::uint32_t w = 0; w < 4; ++w)
        for (std::uint32_t v = 1; v <= 64; ++v) {
            SoundEventId id;
            id.words[w] = v;
            set.insert(id);
        }
    EXPECT_EQ(set.size(), 4u * 64u);
    SoundEventId probe;
    probe.words[2] = 7;
    EXPECT_TRUE(set.contains(probe));
}

}  // namespace
}  // namespace lt::platform
