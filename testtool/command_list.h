/*
** command_list.h -- the menu's 20 commands, in key order "A" to "T": the
** label the menu shows (at most 10 characters), the handler, and whether
** the list gate refuses the command while no list exists.
**
** The menu's labels (MenuItem, menu.cpp) and the command table
** (commands.cpp) are both made from this one list, so a label cannot
** stand in front of another command's handler.  TOOL_COMMANDS(Entry)
** gives Entry(Label, Handler, NeedsList) for each command in turn.
*/
#ifndef TESTTOOL_COMMAND_LIST_H
#define TESTTOOL_COMMAND_LIST_H

// clang-format off
#define TOOL_COMMANDS(Entry)                         \
  Entry("CreateList", CreateList, false)             \
  Entry("DeleteList", DeleteList, true)              \
  Entry("SortByName", SortListByName, true)          \
  Entry("SortByNumb", SortListByNumber, true)        \
  Entry("Add Head", AddRecordAtHead, true)           \
  Entry("Add Tail", AddRecordAtTail, true)           \
  Entry("InsertBEF", InsertRecordBefore, true)       \
  Entry("InsertAFT", InsertRecordAfter, true)        \
  Entry("Del Head", DeleteHead, true)                \
  Entry("Del Tail", DeleteTail, true)                \
  Entry("Del Node", DeleteRecord, true)              \
  Entry("Swap", SwapRecords, true)                   \
  Entry("MoveBEF", MoveRecordBefore, true)           \
  Entry("MoveAFT", MoveRecordAfter, true)            \
  Entry("Promote", PromoteRecord, true)              \
  Entry("Demote", DemoteRecord, true)                \
  Entry("FindNumber", FindRecordByNumber, true)      \
  Entry("FindName", FindRecordByName, true)          \
  Entry("FindSubscr", FindRecordBySubscript, true)   \
  Entry("Exit", ExitSession, false)
// clang-format on

#endif /* TESTTOOL_COMMAND_LIST_H */
