/*
** llist.h -- a generic doubly linked list with caller-owned contents.
**
** Each node holds an untyped pointer to a contents block that the caller
** allocated with malloc() and handed over; from a successful add on the
** list owns the block and frees it when the node is deleted.  Searching,
** printing and sorting are driven by callbacks, so the library never looks
** inside the contents.
**
** Every routine reports through the error record LL_Err: on entry it
** clears LL_Err.Msg and points LL_Err.Routine at its own name; a refused
** call points Msg at one of the fixed messages and changes nothing.
** The library never prints, never throws and never ends the program,
** except in a build with LISTLIB_CHECKED: there a call that breaks the
** rules (a node that is not in the list given, a list whose links and
** count disagree, a callback that changes the list it is called for)
** writes one line "listlib: <routine>: <fault>" to standard error and
** aborts.
**
** Each thread has an LL_Err of its own, as it has its own errno, so
** threads that share no list need no lock and each reads only its own
** outcomes.  One list is for one thread at a time: two threads that use
** the same list must take turns under a lock of their own.  A list counts
** at most 32767 nodes.
**
** This header compiles as C (C11) and as C++; the routines have C linkage.
*/
#ifndef LLIST_H
#define LLIST_H

#include <stddef.h>
#include <stdint.h>

/* The library's version; the build and the package take it from here. */
#define LISTLIB_VERSION_MAJOR 2
#define LISTLIB_VERSION_MINOR 1
#define LISTLIB_VERSION_PATCH 0
#define LISTLIB_VERSION "2.1.0"

#ifdef __cplusplus
extern "C" {
#endif

typedef void *VoidPtr;
typedef char *CharPtr;

/* One node: links toward the tail and toward the head, and the contents. */
typedef struct LLNodeType *LLNodePtr;
typedef struct LLNodeType {
  LLNodePtr LLNodePtrNext;   /* null on the tail */
  LLNodePtr LLNodePtrPrev;   /* null on the head */
  VoidPtr LLNodePtrContents; /* the caller's block, owned by the list */
} LLNode;

/* One list header.  An empty list has head and tail null and count 0. */
typedef struct LListType *LListPtr;
typedef struct LListType {
  LLNodePtr LListPtrHead;
  LLNodePtr LListPtrTail;
  int16_t LListLength;
} LList;

/* The most nodes one list can count; an add to a full list is refused. */
#define LL_MAX_LENGTH 32767

/*
** The error record, one per thread.  Routine names the library routine
** that thread entered last (null only at the thread's start and after
** LList_InitErrMsg); Msg is null when that routine succeeded, else the
** message of its refusal or failure.  Both point into the constant tables
** below: never free or change them.
*/
typedef struct LL_ErrType {
  const char *Routine;
  const char *Msg;
} LLErr;

/* C11 and C++11 name a per-thread variable each their own way (older
** compilers of the GNU family take __thread).  Under C++20 the record is
** declared constant-initialised, as it is, so that reading it costs no
** call to a thread-local initialiser. */
#if defined(__cplusplus) && defined(__cpp_constinit)
#define LL_THREAD_LOCAL constinit thread_local
#elif defined(__cplusplus) && __cplusplus >= 201103L
#define LL_THREAD_LOCAL thread_local
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define LL_THREAD_LOCAL _Thread_local
#else
#define LL_THREAD_LOCAL __thread
#endif
/* The library's per-thread variables use the initial-exec model where the
** compiler offers it: an access is one load at a fixed offset from the
** thread pointer, in the shared library too, where the default model calls
** into the dynamic loader.  A shared library of this model takes a little
** of the static thread-local space the loader keeps, which is there for
** dlopen() as well, so it may be loaded late.  Callers that see the
** attribute read LL_Err the same way; others, by their default model. */
#if defined(__GNUC__) || defined(__clang__)
#define LL_INITIAL_EXEC __attribute__((tls_model("initial-exec")))
#else
#define LL_INITIAL_EXEC
#endif
extern LL_THREAD_LOCAL LLErr LL_Err LL_INITIAL_EXEC;
#undef LL_THREAD_LOCAL

#define LL_TEXT_SIZE 22
#define LL_ROUTINE_ROWS 17
#define LL_ERRMSG_ROWS 8

/* Routine names, one row per routine, named by enum LLRoutineRow. */
extern const char LLRoutine[LL_ROUTINE_ROWS][LL_TEXT_SIZE];
/* Messages, one row per failure, named by enum LLErrMsgRow. */
extern const char LLErrMsg[LL_ERRMSG_ROWS][LL_TEXT_SIZE];

/* The rows of LLRoutine: LLRoutine[LL_ROUTINE_SORT] is "LList_Sort".
** Row 0 is the empty text; LLNode_DelHead and LLNode_DelTail have rows
** but report as LLNode_DelNode. */
enum LLRoutineRow {
  LL_ROUTINE_NONE = 0,
  LL_ROUTINE_CREATE = 1,           /* "LList_Create" */
  LL_ROUTINE_PRINT = 2,            /* "LList_Print" */
  LL_ROUTINE_DELETE = 3,           /* "LList_Delete" */
  LL_ROUTINE_SORT = 4,             /* "LList_Sort" */
  LL_ROUTINE_ADD_AT_HEAD = 5,      /* "LLNode_AddAtHead" */
  LL_ROUTINE_ADD_AT_TAIL = 6,      /* "LLNode_AddAtTail" */
  LL_ROUTINE_INSERT = 7,           /* "LLNode_Insert" */
  LL_ROUTINE_DEL_HEAD = 8,         /* "LLNode_DelHead" */
  LL_ROUTINE_DEL_TAIL = 9,         /* "LLNode_DelTail" */
  LL_ROUTINE_DEL_NODE = 10,        /* "LLNode_DelNode" */
  LL_ROUTINE_SWAP = 11,            /* "LLNode_Swap" */
  LL_ROUTINE_MOVE = 12,            /* "LLNode_Move" */
  LL_ROUTINE_PROMOTE_TO_HEAD = 13, /* "LLNode_PromoteToHead" */
  LL_ROUTINE_DEMOTE_TO_TAIL = 14,  /* "LLNode_DemoteToTail" */
  LL_ROUTINE_FIND_DATA = 15,       /* "LLNode_FindData" */
  LL_ROUTINE_FIND_SUB = 16         /* "LLNode_FindSub" */
};

/* The rows of LLErrMsg: LLErrMsg[LL_MSG_MEMORY] is "MEMORY Allocation
** Err".  Row 0 is the empty text; a call that succeeds leaves Msg null. */
enum LLErrMsgRow {
  LL_MSG_NONE = 0,
  LL_MSG_NULL_LIST = 1,   /* "NULL List Pointer" */
  LL_MSG_NULL_NODE = 2,   /* "NULL Node Pointer" */
  LL_MSG_NULL_DELETE = 3, /* "NULL Delete Pointer" */
  LL_MSG_NULL_INSERT = 4, /* "NULL Insert Pointer" */
  LL_MSG_NULL_FIND = 5,   /* "NULL Find Data" */
  LL_MSG_MEMORY = 6,      /* "MEMORY Allocation Err" */
  LL_MSG_SUBSCRIPT = 7    /* "INVALID Subscript" */
};

/*
** Callback kinds.  None is tested for null (except that LList_Print
** accepts a null printer and calls nothing), and none may change the list
** while the library walks it.  A callback must return normally: one that
** leaves by longjmp() or an exception leaves the list as it was, but a
** sort left that way never frees its tree block.
**
** PrintFunction: called with one node's contents.
** FindFunction:  called with a node's contents and the sought value, in
**                that order; nonzero means "this is the node".
** SortFunction:  called with the contents of the node being placed and of
**                the node it is compared with; nonzero means the first
**                must come before the second.  Answering nonzero only for
**                "strictly less" gives an ascending, stable order.
*/
typedef void (*PrintFunction)(VoidPtr Contents);
typedef int16_t (*FindFunction)(VoidPtr Contents, VoidPtr Find);
typedef int16_t (*SortFunction)(VoidPtr Placed, VoidPtr Compared);

/* ---- The list as a whole --------------------------------------------- */

/* Set both fields of the calling thread's LL_Err to null.  Cannot fail. */
void LList_InitErrMsg(void);

/* A new empty list, or null with "MEMORY Allocation Err". */
LListPtr LList_Create(void);

/* Call Print with each node's contents, head to tail.  A null Print calls
** nothing.  Refuses a null list. */
void LList_Print(LListPtr List, PrintFunction Print);

/* Delete every node with its contents (through LLNode_DelNode), then the
** header.  The list pointer is invalid afterwards.  Refuses a null list. */
void LList_Delete(LListPtr List);

/* ---- Adding ---------------------------------------------------------- */

/* Link NodeContent in at the head (tail).  Tests: null list, null
** contents, no room (heap full or the list at LL_MAX_LENGTH). */
void LLNode_AddAtHead(LListPtr List, VoidPtr NodeContent);
void LLNode_AddAtTail(LListPtr List, VoidPtr NodeContent);

/* Link NodeContent in before (Where 0) or after (any other Where) the node
** InsertPosition.  Before the head and after the tail the work is handed
** to LLNode_AddAtHead / LLNode_AddAtTail, which then name themselves in
** LL_Err.  Tests: null list, null contents, null position, no room. */
void LLNode_Insert(LListPtr List, char Where, LLNodePtr InsertPosition, VoidPtr NodeContent);

/* A stack pushes and pops at the tail; a queue is entered at the tail and
** left at the head.  They report through the routines they hand over to. */
void Stack_Push(LListPtr List, VoidPtr NodeContent);
void Stack_Pop(LListPtr List);
void Que_Push(LListPtr List, VoidPtr NodeContent);
void Que_Pop(LListPtr List);

/* ---- Deleting -------------------------------------------------------- */

/* Unlink DeleteNode, free its contents and the node.  Tests: null list,
** then null node ("NULL Delete Pointer"). */
void LLNode_DelNode(LListPtr List, LLNodePtr DeleteNode);

/* Delete the head (tail) through LLNode_DelNode; an empty list reports
** "NULL Delete Pointer". */
void LLNode_DelHead(LListPtr List);
void LLNode_DelTail(LListPtr List);

/* ---- Searching ------------------------------------------------------- */

/* The first node, from the head, for which Match(contents, Find) answers
** nonzero; null with no message when none does.  Refuses a null list and
** a null Find ("NULL Find Data"). */
LLNodePtr LLNode_FindData(LListPtr List, VoidPtr Find, FindFunction Match);

/* The node at 1-based position Find; "INVALID Subscript" below 1 or above
** the count. */
LLNodePtr LLNode_FindSub(LListPtr List, int16_t Find);

/* ---- Reordering ------------------------------------------------------ */

/* Exchange the places of two nodes.  The same node twice is no work and
** no error, whatever else is null. */
void LLNode_Swap(LListPtr List, LLNodePtr FromNode, LLNodePtr ToNode);

/* Place MoveNode's contents directly before (Where 0) or after (any other
** Where) ToNode.  Before the head the node itself is promoted; otherwise
** the contents get a new node and MoveNode is freed (the pointer is then
** invalid).  When the new node cannot be had, the list is left exactly as
** it was and LL_Err tells the insertion's failure. */
void LLNode_Move(LListPtr List, LLNodePtr MoveNode, char Where, LLNodePtr ToNode);

/* Relink MoveNode as the head (tail); nothing to do when it is already. */
void LLNode_PromoteToHead(LListPtr List, LLNodePtr MoveNode);
void LLNode_DemoteToTail(LListPtr List, LLNodePtr MoveNode);

/* ---- Sorting --------------------------------------------------------- */

/* Order the list by Order through a temporary tree; stable.  Only links
** change.  "MEMORY Allocation Err" (no room for the tree, or links that do
** not hold as many nodes as the count says) leaves the list as it was. */
void LList_Sort(LListPtr List, SortFunction Order);

/* ---- Walking --------------------------------------------------------- */

/*
** Loops over a list's nodes from the head to the tail, written as for
** statements, so they take one statement or a block:
**
**   LLNodePtr Node;
**   LL_FOREACH(Node, List) { use(Node->LLNodePtrContents); }
**
** Neither macro declares anything: Node and Next are LLNodePtr variables of
** the caller's.  In LL_FOREACH the body must not delete Node.  In
** LL_FOREACH_SAFE the body may delete Node (LLNode_DelNode and the like),
** since Next is taken before the body runs; it must not delete Next.  A
** loop that runs to its end leaves Node null.  List must not be null; it
** is evaluated once, Node and Next many times, so pass plain variables.
*/
#define LL_FOREACH(Node, List)                                                                     \
  for ((Node) = (List)->LListPtrHead; (Node) != NULL; (Node) = (Node)->LLNodePtrNext)

#define LL_FOREACH_SAFE(Node, Next, List)                                                          \
  for ((Node) = (List)->LListPtrHead; (Node) != NULL && ((Next) = (Node)->LLNodePtrNext, 1);       \
       (Node) = (Next))

#ifdef __cplusplus
}
#endif

#endif /* LLIST_H */
