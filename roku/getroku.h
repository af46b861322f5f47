// The library's one export, declared for its callers and for itself: two
// ANSI string buffers passed by pointer, the standard Windows calling
// convention and a plain name. The field layout is described in
// roku_field.h.
#pragma once

#if defined(_WIN32)
#define ROKU_CALL __stdcall
#ifdef ROKU_BUILD
#define ROKU_API __declspec(dllexport)
#else
#define ROKU_API
#endif
#else
#define ROKU_CALL
#define ROKU_API __attribute__((visibility("default")))
#endif

extern "C" {

// `date` holds "yyyy/mm/dd" padded to 12 bytes; `result` has room for
// 12 bytes and a NUL.
ROKU_API void ROKU_CALL Getroku(char* date, char* result);

}  // extern "C"
