// Stand-in for the screen reader's speech object "VbPCTK.Voice": an
// IDispatch object, called late-bound by name, that logs every call instead
// of speaking. Cancel(), Go(text), BusyWait() and the property Busy, which is
// always false because nothing is ever left speaking.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <oaidl.h>

namespace e2e {

// {7B035311-6E05-42E0-B027-802AF990654B}
inline constexpr CLSID kVoiceClsid = {
    0x7b035311, 0x6e05, 0x42e0, {0xb0, 0x27, 0x80, 0x2a, 0xf9, 0x90, 0x65, 0x4b}};
inline constexpr wchar_t kVoiceClsidText[] = L"{7B035311-6E05-42E0-B027-802AF990654B}";
inline constexpr wchar_t kVoiceProgId[] = L"VbPCTK.Voice";

// A new voice with one reference, or nullptr when out of memory.
IDispatch* createVoice();

}  // namespace e2e
