/*
** record_lines.h -- the record line of the print callback, formatted once
** for each record and kept until the record changes.  Every command shows
** the whole list, so a record is shown many times over: writing its kept
** line spares formatting and converting it again.
**
** A kept line is used only while its record has the number and the name
** it was made from, so what is shown is always the record as it is.  The
** store is static and takes a line for each number from 1 to 8191 at
** once; two records whose numbers share a place only cost formatting.
*/
#ifndef TESTTOOL_RECORD_LINES_H
#define TESTTOOL_RECORD_LINES_H

#include "mirror.h"
#include "records.h"

/* The line "│  Number:  %4.0d  Name:  %-20.20s  │\n" of Record, to the
** console and then the transcript. */
void MirrorRecordLine(const DataNode *Record);

#endif /* TESTTOOL_RECORD_LINES_H */
