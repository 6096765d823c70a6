// The menu's selection prompt: which keys select, how each key is folded
// for its selection record, and what the console shows of it.
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "menu.h"

namespace {

const std::string Record = "\n\nEnter Selection \xC4\xC4\xC4> ";

// Only "a" to "z" fold to upper case; a key outside "A" to "T" is recorded
// with no label and asked again, without the menu.
TEST(MenuSelection, KeysFoldToUpperCaseAndOnlyAToTSelect) {
  ConsoleSession Session("z{`@Uat");
  ASSERT_TRUE(Con_OpenTranscript("TOLMARK"));
  EXPECT_EQ(MenuSelection(), 0);
  EXPECT_EQ(MenuSelection(), 19);
  EXPECT_EQ(MenuSelection(), SelectionEnd);
  EXPECT_EQ(Session.Device.Transcript(), Record + "Z = \n" + Record + "{ = \n" + Record + "` = \n" +
                                             Record + "@ = \n" + Record + "U = \n" + Record +
                                             "A = CreateList\n" + Record + "T = Exit\n");
  const std::string Prompt = std::string(30, ' ') + "Enter Selection ───> ";
  EXPECT_EQ(Session.Device.Console(), Prompt + "z\n" + Prompt + "{\n" + Prompt + "`\n" + Prompt +
                                          "@\n" + Prompt + "U\n" + Prompt + "a\n" + Prompt + "t\n" +
                                          Prompt);
}

} // namespace
