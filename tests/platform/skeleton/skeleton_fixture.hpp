#pragma once
// The small skeleton of tests/data/skeleton/mini.json: root (scale 2) -> arm (x 10, turned 90°)
// -> hand (x 5); slots "body" (drawn first) and "hand"; skins "default" and "red".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/skeleton/skeleton_data.hpp"

namespace lt::testing {

inline std::string SkeletonFixturePath() {
    return std::string(LT_TEST_DATA_DIR) + "/skeleton/mini.json";
}

inline std::shared_ptr<const platform::skeleton::SkeletonData> LoadMiniSkeleton() {
    std::string error;
    auto data = platform::skeleton::SkeletonData::Load(SkeletonFixturePath(), &error);
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace lt::testing
