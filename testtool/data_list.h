/*
** data_list.h -- the tool's one list.
*/
#ifndef TESTTOOL_DATA_LIST_H
#define TESTTOOL_DATA_LIST_H

#include "llist.h"

/* Null while no list exists.  Only CreateList sets it and only DeleteList
** clears it; the handlers pass it on unchanged, and a session starts and
** ends with none. */
extern LListPtr DataList;

#endif /* TESTTOOL_DATA_LIST_H */
