// The bound of the Poisson parameter λ, shared by both programs.
#pragma once

namespace classes {

// The largest λ the Poisson law accepts. Both generators count draws while
// the running product of uniform variates, held as a float, stays at or
// above L = e^(-λ) rounded to float. Up to this λ, L is at least the smallest
// positive float (2^-149), so a product that falls to 0 ends the count; just
// above it L rounds to 0 and the count would never end. The densities, in
// double, hold well beyond.
constexpr float kPoissonMaxLambda = 103.972076f;

}  // namespace classes
