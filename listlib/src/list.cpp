/*
** list.cpp -- the list as a whole: the error record and its tables, and
** creating, printing and deleting lists.
*/
#include "check.h"
#include "delete.h"
#include "heap.h"
#include "link.h"
#include "llist.h"
#include "report.h"

extern "C" {

/* One record per thread; constant-initialised, so that no thread-local
** initialiser is ever called to reach it, and of the model llist.h
** declares. */
constinit thread_local LLErr LL_Err LL_INITIAL_EXEC = {nullptr, nullptr};

/* Each table holds its rows in the order of the enumeration that names
** them in llist.h. */
static_assert(LL_ROUTINE_FIND_SUB + 1 == LL_ROUTINE_ROWS, "a row of LLRoutine has no name");
static_assert(LL_MSG_SUBSCRIPT + 1 == LL_ERRMSG_ROWS, "a row of LLErrMsg has no name");

const char LLRoutine[LL_ROUTINE_ROWS][LL_TEXT_SIZE] = {
    "",
    "LList_Create",
    "LList_Print",
    "LList_Delete",
    "LList_Sort",
    "LLNode_AddAtHead",
    "LLNode_AddAtTail",
    "LLNode_Insert",
    "LLNode_DelHead",
    "LLNode_DelTail",
    "LLNode_DelNode",
    "LLNode_Swap",
    "LLNode_Move",
    "LLNode_PromoteToHead",
    "LLNode_DemoteToTail",
    "LLNode_FindData",
    "LLNode_FindSub",
};

const char LLErrMsg[LL_ERRMSG_ROWS][LL_TEXT_SIZE] = {
    "",
    "NULL List Pointer",
    "NULL Node Pointer",
    "NULL Delete Pointer",
    "NULL Insert Pointer",
    "NULL Find Data",
    "MEMORY Allocation Err",
    "INVALID Subscript",
};

void LList_InitErrMsg(void) {
  LL_Err.Msg = nullptr;
  LL_Err.Routine = nullptr;
}

LListPtr LList_Create(void) {
  LLReport_Enter(LL_ROUTINE_CREATE);
  auto List = static_cast<LListPtr>(LLHeap_Alloc(sizeof(LList)));
  if (LLReport_Refuses(List == nullptr, LL_MSG_MEMORY)) {
    return nullptr;
  }
  LLLink_Init(List);
  return List;
}

void LList_Print(LListPtr List, PrintFunction Print) {
  LLReport_Enter(LL_ROUTINE_PRINT);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  LL_CHECK_LIST(LL_ROUTINE_PRINT, List);
  if (Print == nullptr) {
    return;
  }
  LL_CHECK_WALK_BEGIN(LL_ROUTINE_PRINT, List);
  for (LLNodePtr Node = List->LListPtrHead; Node != nullptr; Node = Node->LLNodePtrNext) {
    Print(Node->LLNodePtrContents);
    LL_CHECK_AFTER_CALLBACK();
  }
  LL_CHECK_WALK_END();
}

/* Each head in turn is deleted as LLNode_DelNode deletes it, entering
** that routine's protocol, so afterwards LL_Err names "LLNode_DelNode"
** unless the list was empty.  The head always passes that routine's
** tests, and the list is checked once here rather than for every node. */
void LList_Delete(LListPtr List) {
  LLReport_Enter(LL_ROUTINE_DELETE);
  if (LLReport_Refuses(List == nullptr, LL_MSG_NULL_LIST)) {
    return;
  }
  LL_CHECK_LIST(LL_ROUTINE_DELETE, List);
  while (List->LListPtrHead != nullptr) {
    LLReport_Enter(LL_ROUTINE_DEL_NODE);
    LLDelete_Node(List, List->LListPtrHead);
  }
  LLHeap_Free(List);
}

} /* extern "C" */
