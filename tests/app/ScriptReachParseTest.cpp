// How the commands that reach rows and read the screen (scroll, drag, shown) are parsed;
// ScriptReachTest plays them.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"

namespace {

// A number at the end of a line is split from the words before it, so a name may hold spaces:
// "scroll Achievement List 0.25" gives the argument "Achievement List" and the position 0.25. The
// second drag has a fifth number, 2, which becomes its seconds.
TEST(ScriptReachParseTest, ScrollDragAndShownReadTheirArguments) {
    const Script s = ParseScript("scroll Achievement List 0.25\ndrag 10 20 30.5 40\ndrag 1 2 3 4 2\nshown A/B\n", "s");
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Scroll);
    EXPECT_EQ(s.commands[0].argument, "Achievement List");
    EXPECT_DOUBLE_EQ(s.commands[0].position, 0.25);
    EXPECT_EQ(s.commands[1].kind, ScriptCommand::Kind::Drag);
    EXPECT_FLOAT_EQ(s.commands[1].endPoint.x, 30.5f);
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, 0.25);  // a quick swipe unless told otherwise
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 2.0);
    EXPECT_EQ(s.commands[3].kind, ScriptCommand::Kind::Shown);
    EXPECT_EQ(s.commands[3].argument, "A/B");
}

TEST(ScriptReachParseTest, BadArgumentsNameTheLine) {
    // Each entry breaks one rule: a missing position or name, a position outside 0 to 1, too few
    // coordinates, a duration of 0 or 61, letters for numbers, no argument at all.
    for (const std::string line : {"scroll ShopList", "scroll ShopList 1.5", "scroll ShopList -0.1", "scroll 0.5",
                                   "drag 1 2 3", "drag 1 2 3 4 0", "drag 1 2 3 4 61", "drag a b c d", "shown"}) {
        try {
            ParseScript("frames 1\n" + line + "\n", "s.txt");
            ADD_FAILURE() << line << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 2) << line;
            EXPECT_NE(std::string(e.what()).find("script s.txt:2: "), std::string::npos) << e.what();
        }
    }
}

}  // namespace
