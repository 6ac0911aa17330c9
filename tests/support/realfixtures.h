#pragma once

#include <gtest/gtest.h>

namespace pigmara
{

// The outside editor's real files live beside the checkout, in ../shared/fixtures/real. A
// checkout without them skips the tests that need them and says so; CI always has them.
#define SKIP_WITHOUT_REAL_FIXTURES()                                                              \
    do {                                                                                          \
        if (!PIGMARA_HAVE_REAL_FIXTURES)                                                          \
            GTEST_SKIP() << "the editor's real files are not at " PIGMARA_REAL_FIXTURES;          \
    } while (false)

} // namespace pigmara
