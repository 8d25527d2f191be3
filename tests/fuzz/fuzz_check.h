#pragma once
// What every fuzz target shares: a failed check stops the run as a finding (the input
// is saved by libFuzzer), and the game's error log stays quiet, since nearly every
// input is bad on purpose.

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace game::fuzz {

inline void quiet_log() {
  engine::log_set_quiet(true);
}

}  // namespace game::fuzz
