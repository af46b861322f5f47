// How the libraries export their functions: C linkage, the standard Windows
// calling convention (the callee removes its arguments) and plain names. The
// 32-bit DLLs are linked with --kill-at, so "setset" is exported as such and
// not as "setset@36".
#pragma once

#ifdef _WIN32
#define KOYOMI_CALL __stdcall
#ifdef KOYOMI_BUILD
#define KOYOMI_API __declspec(dllexport)
#else
#define KOYOMI_API
#endif
#else
#define KOYOMI_CALL
#define KOYOMI_API __attribute__((visibility("default")))
#endif
