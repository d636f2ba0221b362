#include "classes/poisson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// L = e^(-lambda) rounded to float, as both generators form it.
float Limit(float lambda) {
    return static_cast<float>(std::exp(-double(lambda)));
}

// The bound is exactly where L stops being a positive float.
TEST(PoissonBound, LastLambdaWhoseLimitIsAPositiveFloat) {
    EXPECT_GT(Limit(classes::kPoissonMaxLambda), 0.0f);
    EXPECT_EQ(Limit(std::nextafter(classes::kPoissonMaxLambda, 200.0f)), 0.0f);
}

}  // namespace
