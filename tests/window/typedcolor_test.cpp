// What a colour typed or pasted into the panel means.
#include "testtext.h"
#include "window/typedcolor.h"

#include <gtest/gtest.h>

using namespace pigmara;

// The panel's text has blue first and a # colour has red first: #ff8800 is split into ff, 88, 00
// and comes back as 0088ff. Plain digits keep their case, while turned ones come out in lower
// case, as #12AB3c gives 3cab12. Three digits are doubled before turning, so #f80 becomes ff8800
// and then 0088ff.
TEST(TypedColor, SixDigitsAsTheyAreAHashColourTurnedAroundAnythingElseNothing)
{
    const struct {
        const char *typed;
        const char *taken; // nullptr: refused
    } cases[] = {
        {"0088ff", "0088ff"},
        {"0088FF", "0088FF"},
        {" 0088ff\t", "0088ff"},
        {"#ff8800", "0088ff"},
        {"#FF8800", "0088ff"},
        {" #12AB3c ", "3cab12"},
        {"", nullptr},
        {"ff88", nullptr},
        {"0088ff0", nullptr},
        {"#ff880", nullptr},
        {"#ff88000", nullptr},
        {"0x88ff", nullptr},
        {"#gg8800", nullptr},
        {"ff 8800", nullptr},
        {"##ff880", nullptr},
        {"００８８ｆｆ", nullptr},
        {"#", nullptr},
        {"0088ff#", nullptr},
        // The short form and the web's names, in the editor's order.
        {"#f80", "0088ff"},
        {" #ABC ", "ccbbaa"},
        {"red", "0000ff"},
        {"Teal", "808000"},
        {"cornflowerblue", "ed9564"},
        {"#f8", nullptr},
        {"#ff8", "88ffff"},
        {"#ggg", nullptr},
        {"transparent", nullptr},
        {"reddish", nullptr},
        {"light blue", nullptr},
        {"赤", nullptr},
    };
    // The trace names the typed text, as all cases share the same checks.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> taken = TypedColor::colorText(s(c.typed));
        if (c.taken) {
            // Must stop the test on an empty result, because the next line dereferences it.
            ASSERT_TRUE(taken.has_value());
            EXPECT_EQ(*taken, s(c.taken));
        } else {
            EXPECT_FALSE(taken.has_value());
        }
    }
}
