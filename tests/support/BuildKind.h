#pragma once
// Whether the tests run in an optimised build without sanitizers: only there do wall-clock bounds
// and long plays take the time they take on a player's machine.

namespace testsupport {

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
inline constexpr bool kOptimisedBuild = true;
#else
inline constexpr bool kOptimisedBuild = false;
#endif

}  // namespace testsupport
