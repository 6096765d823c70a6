/*
** module.h -- what the modules of the dlopen test export: one call that
** uses the list library and answers null when every check held, else what
** went wrong.
*/
#ifndef LISTLIB_TEST_MODULE_H
#define LISTLIB_TEST_MODULE_H

#ifdef __cplusplus
extern "C" {
#endif

const char *ModuleRun(void);

#ifdef __cplusplus
}
#endif

#endif /* LISTLIB_TEST_MODULE_H */
