// The screen reader's speech object, created by its identifier and called
// late-bound through IDispatch, and its user library, loaded on first use.
// The object keeps COM entered on its thread until it is released.
#include <windows.h>
#include <oleauto.h>

#include "base/text.h"
#include "platform/shared_library.h"
#include "platform/speech_engine.h"
#include "platform/win32/com_pointer.h"
#include "platform/win32/system_folder.h"

namespace platform {
namespace {

// Each call goes by member name through invoke, which needs dispatch_ to be set; create hands out
// no voice without it.
class DispatchVoice final : public SpeechEngine {
 public:
  // The steps build on each other: COM entered by the constructor, the class found by its
  // registered name, then the object created. A failure at any of them destroys the half-built
  // voice and gives nullptr.
  static std::unique_ptr<DispatchVoice> create() {
    std::unique_ptr<DispatchVoice> voice(new DispatchVoice);
    if (!voice->apartment_.usable()) return nullptr;
    CLSID clsid{};
    if (FAILED(CLSIDFromProgID(L"VbPCTK.Voice", &clsid))) return nullptr;
    IDispatch* dispatch = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
      return nullptr;
    }
    voice->dispatch_.reset(dispatch);
    return voice;
  }

  void cancel() override { invoke(L"Cancel", DISPATCH_METHOD, nullptr); }
  // The text is copied into a BSTR with its length given, so a NUL inside does not cut it short.
  // The BSTR stays ours during the call and VariantClear frees it afterwards, whether or not the
  // call succeeded.
  void go(const std::u16string& text) override {
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_BSTR;
    arg.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                    static_cast<UINT>(text.size()));
    invoke(L"Go", DISPATCH_METHOD, &arg);
    VariantClear(&arg);
  }
  void busyWait() override { invoke(L"BusyWait", DISPATCH_METHOD, nullptr); }
  // A voice that cannot answer counts as not busy, so nobody waits for it in vain.
  bool busy() override {
    VARIANT result;
    VariantInit(&result);
    if (!invoke(L"Busy", DISPATCH_PROPERTYGET, nullptr, &result)) return false;
    VARIANT asBool;
    VariantInit(&asBool);
    // The property may come as another type than VT_BOOL: an integer 1, for example, is converted
    // to VARIANT_TRUE, which is -1. Hence the test against VARIANT_FALSE and not against 1.
    const bool busy = SUCCEEDED(VariantChangeType(&asBool, &result, 0, VT_BOOL)) &&
                      asBool.boolVal != VARIANT_FALSE;
    VariantClear(&result);
    return busy;
  }

 private:
  DispatchVoice() = default;

  // Looks the name up anew on each call and passes at most one argument. False means that the name
  // is unknown or the call failed; cancel, go and busyWait ignore it.
  bool invoke(const wchar_t* name, WORD flags, VARIANT* arg, VARIANT* result = nullptr) {
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
      return false;
    }
    DISPPARAMS params{arg, nullptr, arg != nullptr ? 1u : 0u, 0};
    return SUCCEEDED(
        dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr,
                          nullptr));
  }

  // Declared first, so it is left last: after the object is released.
  win32::ComApartment apartment_;
  win32::ComPointer<IDispatch> dispatch_;
};

// Without the library or its entry point reset_ stays null and resetVoice does nothing, so callers
// need no check.
class PctkUserLibrary final : public SpeechUserLibrary {
 public:
  PctkUserLibrary() {
    // The screen reader installs it in the system's folder.
    const std::u16string path = win32::systemFolderFile(u"PCTKUSR.DLL");
    if (!path.empty() && library_.load(path)) {
      reset_ = reinterpret_cast<ResetFn>(library_.symbol("PCTKVRESET"));
    }
  }
  void resetVoice() override {
    if (reset_ != nullptr) reset_();
  }

 private:
  using ResetFn = long(WINAPI*)();
  // reset_ points into this library, so the two must live equally long.
  SharedLibrary library_;
  ResetFn reset_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechEngine> createScreenReaderEngine() { return DispatchVoice::create(); }

// Gives an object even where the library is missing, unlike createScreenReaderEngine, which may
// return nullptr.
std::unique_ptr<SpeechUserLibrary> loadScreenReaderLibrary() {
  return std::make_unique<PctkUserLibrary>();
}

}  // namespace platform
