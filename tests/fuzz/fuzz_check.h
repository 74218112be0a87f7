#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. Unlike assert() it stays on in every
// build type, so the corpus replay in the normal build checks it too.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)
