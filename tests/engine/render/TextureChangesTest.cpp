// A texture tells readers which rectangle changed since a version they saw, or that they must
// take it all.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

TEST(TextureChangesTest, RegionChangesAddUpAndAWholeChangeOrAnOldVersionMeansAll) {
    Engine::Texture texture(64, 32);
    const auto start = texture.Version();
    texture.Apply(4, 4, 8, 8);
    texture.Apply(30, 10, 100, 4);  // clipped to the texture
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(texture.ChangedSince(start, x, y, w, h));
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 10);
    const auto seen = texture.Version();
    ASSERT_TRUE(texture.ChangedSince(seen, x, y, w, h));
    EXPECT_EQ(w * h, 0) << "nothing changed since";

    texture.Apply();
    EXPECT_FALSE(texture.ChangedSince(seen, x, y, w, h)) << "a whole change";
    const auto whole = texture.Version();
    for (int i = 0; i < 40; ++i) texture.Apply(i, 0, 1, 1);
    EXPECT_FALSE(texture.ChangedSince(whole, x, y, w, h)) << "too many changes ago";
    const auto recent = texture.Version();
    texture.Apply(2, 3, 1, 1);
    ASSERT_TRUE(texture.ChangedSince(recent, x, y, w, h));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    texture.Apply(10, 10, 0, 5);  // empty: no change
    EXPECT_TRUE(texture.ChangedSince(recent, x, y, w, h));
    EXPECT_EQ(w, 1);
}

}  // namespace
