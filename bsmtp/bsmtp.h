// BSMTP: sends one mail over SMTP. The exports, for callers that bind the
// library by file name (BSMTP.DLL on Windows, libbsmtp.so on Linux).
//
// Texts in and out are in the ANSI code page (the system's on Windows, CP932
// on Linux); a text that starts with the UTF-8 byte-order mark (EF BB BF) is
// UTF-8 instead, for characters the code page lacks. Texts handed to the
// login callback are UTF-8.
#pragma once

#ifdef _WIN32
#define BSMTP_CALL __stdcall
#ifdef BSMTP_BUILD
#define BSMTP_API __declspec(dllexport)
#else
#define BSMTP_API
#endif
#else
#define BSMTP_CALL
#define BSMTP_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Sends the mail. `server` is "host" or "host:port" (587 when none; 465 is
// TLS from the first byte), optionally "login@" in front; `attachment` is a
// file's path or empty. Returns an empty text when the server took the mail,
// else what went wrong. The returned text belongs to the library and stays
// valid until the same thread calls SendMail again.
BSMTP_API const char* BSMTP_CALL SendMail(const char* server, const char* recipient,
                                          const char* sender, const char* subject, const char* body,
                                          const char* attachment);

// Asks for the password when the server wants a login: writes it (UTF-8,
// NUL-terminated, at most `capacity` bytes with the NUL) and returns 1, or
// returns 0 when there is none.
typedef int(BSMTP_CALL* BsmtpAskPassword)(void* context, const char* server, const char* login,
                                          char* password, int capacity);
// Tells whether the server took the password (1) or refused it (0).
typedef void(BSMTP_CALL* BsmtpLoginResult)(void* context, int accepted);

// Sets the callbacks for the later SendMail calls of the calling thread;
// null callbacks mean no password is ever available.
BSMTP_API void BSMTP_CALL SetLoginHandler(BsmtpAskPassword ask, BsmtpLoginResult result,
                                          void* context);

#ifdef __cplusplus
}
#endif
