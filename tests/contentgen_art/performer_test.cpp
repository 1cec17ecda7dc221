/*
 * A single test that passes once art/art.hpp compiles here.
 */
#include <gtest/gtest.h>

#include "art/art.hpp"

TEST(Placeholder, Builds) { SUCCEED(); }
