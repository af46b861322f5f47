/*
 * Answers late-bound calls in two steps: GetIDsOfNames turns a name into an id from kMembers, and
 * Invoke checks the call kind and argument count for that id before it logs the call. The object
 * keeps no speech state between calls, so Busy can answer false at once. Reference counting and
 * QueryInterface come from ComObject.
 */
#include "voice.h"

#include <oleauto.h>

#include <new>
#include <string>

#include "com_server.h"
#include "speech_log_file.h"

namespace e2e {

namespace {

// Ids start at 1 because Automation reserves 0 (DISPID_VALUE) for an object's default member.
enum : DISPID { kCancel = 1, kGo, kBusyWait, kBusy };

struct Member {
  const wchar_t* name;
  DISPID id;
};
constexpr Member kMembers[] = {
    {L"Cancel", kCancel}, {L"Go", kGo}, {L"BusyWait", kBusyWait}, {L"Busy", kBusy}};

class Voice final : public ComObject<IDispatch> {
 public:
  Voice() : ComObject(IID_IDispatch) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }

  // Names are matched without regard to case, as late-bound callers expect.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      for (const Member& member : kMembers) {
        if (CompareStringOrdinal(names[i], -1, member.name, -1, TRUE) == CSTR_EQUAL) {
          ids[i] = member.id;
        }
      }
      // One unknown name fails the whole call, but the loop goes on so that every entry of ids is
      // filled.
      if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
    }
    return result;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT* argError) override {
    const UINT argCount = params != nullptr ? params->cArgs : 0;
    if (id == kBusy) {
      // flags is a bit mask: a caller that sets both the method and the property-get bit passes
      // here and at the method check below.
      if ((flags & DISPATCH_PROPERTYGET) == 0) return DISP_E_MEMBERNOTFOUND;
      if (argCount != 0) return DISP_E_BADPARAMCOUNT;
      if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_BOOL;
        result->boolVal = VARIANT_FALSE;
      }
      return S_OK;
    }
    if ((flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
    switch (id) {
      case kCancel:
        if (argCount != 0) return DISP_E_BADPARAMCOUNT;
        logSpeechCall("Cancel");
        return S_OK;
      case kBusyWait:
        if (argCount != 0) return DISP_E_BADPARAMCOUNT;
        logSpeechCall("BusyWait");
        return S_OK;
      case kGo:
        if (argCount != 1) return DISP_E_BADPARAMCOUNT;
        return go(params->rgvarg[0], argError);
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  // The text may come as a BSTR, by reference or as anything that converts.
  static HRESULT go(VARIANT& arg, UINT* argError) {
    VARIANT text;
    VariantInit(&text);
    // Converting into a local VARIANT leaves the caller's argument as it was; the number 5, for
    // example, becomes the text "5". The BSTR made here is freed by VariantClear below.
    if (FAILED(VariantChangeType(&text, &arg, 0, VT_BSTR))) {
      // Go takes a single argument, so the one at fault has index 0.
      if (argError != nullptr) *argError = 0;
      return DISP_E_TYPEMISMATCH;
    }
    const auto* chars = reinterpret_cast<const char16_t*>(text.bstrVal);
    // A null BSTR counts as an empty string, and SysStringLen gives 0 for it. Passing the length
    // keeps zero characters inside the text.
    logSpeechCall("Go", std::u16string(chars != nullptr ? chars : u"", SysStringLen(text.bstrVal)));
    VariantClear(&text);
    return S_OK;
  }
};

}  // namespace

IDispatch* createVoice() {
  return new (std::nothrow) Voice();
}

}  // namespace e2e
