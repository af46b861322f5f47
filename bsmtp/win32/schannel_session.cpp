// winsock2.h before the windows.h that schannel_session.h brings in.
#include <winsock2.h>
#include <ws2tcpip.h>
// after them
#include "bsmtp/win32/schannel_session.h"
// after windows.h
#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "bsmtp/transport_texts.h"

namespace bsmtp {
namespace {

// SECURITY_FLAG_IGNORE_UNKNOWN_CA of wininet.h, for the SSL chain policy.
constexpr DWORD kIgnoreUnknownCa = 0x00000100;
// SECURITY_FLAG_IGNORE_CERT_CN_INVALID: for an address the certificate was
// found to name (checked here, since not every system's policy reads IP
// addresses in the certificate).
constexpr DWORD kIgnoreNameMismatch = 0x00001000;

// ISC_REQ_ALLOCATE_MEMORY lets the system allocate the tokens to send, which is why negotiate()
// must release them with FreeContextBuffer. ISC_REQ_EXTENDED_ERROR lets a failed handshake produce
// an alert for the server.
constexpr DWORD kContextFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                ISC_REQ_CONFIDENTIALITY | ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM |
                                ISC_REQ_EXTENDED_ERROR;

std::string statusText(SECURITY_STATUS status) {
  // "0x", eight digits and the NUL take 11 of the 16 bytes.
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(status));
  return systemErrorText(static_cast<unsigned long>(status)) + " (" + code + ")";
}

// Puts the common verdicts into words for the user; other codes get the system's text. The
// constants are signed HRESULTs, hence the casts. CERT_E_CHAINING is also what verifyCertificate()
// sets itself when a chain to an extra authority has a further problem.
std::string certificateProblem(DWORD error) {
  switch (error) {
    case static_cast<DWORD>(CERT_E_CN_NO_MATCH):
      return "証明書の名前がサーバー名と一致しません";
    case static_cast<DWORD>(CERT_E_UNTRUSTEDROOT):
    case static_cast<DWORD>(CERT_E_CHAINING):
      return "証明書の発行元が信頼されていません";
    case static_cast<DWORD>(CERT_E_EXPIRED):
      return "証明書の有効期限が切れています";
    default:
      return statusText(static_cast<SECURITY_STATUS>(error));
  }
}

// The PEM certificates of a file in a memory store; nullptr when none can be read.
HCERTSTORE loadCaFile(const std::string& path) {
  // The wide path lets a file name outside the ANSI code page be opened.
  std::ifstream file(widen(path).c_str(), std::ios::binary);
  if (!file) return nullptr;
  std::stringstream text;
  text << file.rdbuf();
  const std::string pem = text.str();
  HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr);
  if (store == nullptr) return nullptr;
  constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
  constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
  int added = 0;
  // Takes one BEGIN to END block at a time. A block that does not decode is passed over, and one
  // without an END line stops the search; the certificates added before it are kept.
  for (size_t start = pem.find(kBegin); start != std::string::npos;
       start = pem.find(kBegin, start)) {
    const size_t end = pem.find(kEnd, start);
    if (end == std::string::npos) break;
    const std::string block = pem.substr(start, end + kEnd.size() - start);
    DWORD size = 0;
    // The first call, without a buffer, just asks for the size; the second one decodes.
    if (CryptStringToBinaryA(block.c_str(), static_cast<DWORD>(block.size()),
                             CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) {
      std::vector<BYTE> der(size);
      if (CryptStringToBinaryA(block.c_str(), static_cast<DWORD>(block.size()),
                               CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr) &&
          CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(), size,
                                           CERT_STORE_ADD_ALWAYS, nullptr)) {
        ++added;
      }
    }
    start = end;
  }
  // An empty store would look like a usable file, so a file without a certificate is reported as
  // unreadable.
  if (added == 0) {
    CertCloseStore(store, 0);
    return nullptr;
  }
  return store;
}

// True when `host` is an IP address that the certificate's subjectAltName holds.
bool certificateNamesAddress(PCCERT_CONTEXT certificate, const std::wstring& host) {
  unsigned char wanted[16];
  DWORD wantedSize = 0;
  if (InetPtonW(AF_INET, host.c_str(), wanted) == 1) {
    wantedSize = 4;
  } else if (InetPtonW(AF_INET6, host.c_str(), wanted) == 1) {
    wantedSize = 16;
  } else {
    // An ordinary host name; matching it is left to the SSL policy.
    return false;
  }
  const CERT_INFO* info = certificate->pCertInfo;
  PCERT_EXTENSION extension =
      CertFindExtension(szOID_SUBJECT_ALT_NAME2, info->cExtension, info->rgExtension);
  if (extension == nullptr) return false;
  CERT_ALT_NAME_INFO* names = nullptr;
  DWORD size = 0;
  // The decoder allocates the list, so every path after a success must reach LocalFree; the loop
  // below therefore does not return early.
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_ALTERNATE_NAME, extension->Value.pbData,
                           extension->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, &names,
                           &size)) {
    return false;
  }
  bool found = false;
  for (DWORD i = 0; i < names->cAltEntry; ++i) {
    const CERT_ALT_NAME_ENTRY& entry = names->rgAltEntry[i];
    // The length is compared first, so memcmp stays within both buffers and an IPv4 address cannot
    // match the start of an IPv6 one.
    if (entry.dwAltNameChoice == CERT_ALT_NAME_IP_ADDRESS && entry.IPAddress.cbData == wantedSize &&
        std::memcmp(entry.IPAddress.pbData, wanted, wantedSize) == 0) {
      found = true;
    }
  }
  LocalFree(names);
  return found;
}

// Returns 0 when the SSL policy accepts the chain for this host, otherwise the error code.
// `ignore` holds the checks to leave out.
DWORD policyError(PCCERT_CHAIN_CONTEXT chain, const std::wstring& host, DWORD ignore) {
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.fdwChecks = ignore;
  ssl.pwszServerName = const_cast<wchar_t*>(host.c_str());
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS status{};
  status.cbSize = sizeof status;
  // The return value just says whether the check could be made; the verdict itself is in
  // status.dwError.
  if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status)) {
    return GetLastError();
  }
  return status.dwError;
}

}  // namespace

// The context goes before the credentials it was made with. The flags tell which handles were ever
// filled in.
SchannelSession::~SchannelSession() {
  if (haveContext_) DeleteSecurityContext(&context_);
  if (haveCredentials_) FreeCredentialsHandle(&credentials_);
}

// Returns false so that callers can record the reason and leave in one statement.
bool SchannelSession::fail(const std::string& text) {
  error_ = text;
  return false;
}

// Gets credentials, negotiates, checks the certificate and reads the record sizes, in that order.
// send() depends on the sizes, so it may be called only after this has succeeded.
bool SchannelSession::handshake(const std::string& host) {
  // Used twice: as the target name in the handshake and for the name check on the certificate.
  host_ = widen(host);
  // The certificate is checked below, against our own rules; never skipped.
  const DWORD flags =
      SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS | SCH_USE_STRONG_CRYPTO;
  wchar_t package[] = UNISP_NAME_W;
  // TLS 1.2 at least, as on every other system. Windows 10 1809 and later
  // take the newer settings, which allow TLS 1.3 as well; older systems the
  // older ones, limited to TLS 1.2.
  TLS_PARAMETERS oldProtocolsOff{};
  // The field lists what to switch off, so the complement leaves just TLS 1.2 and 1.3 on.
  oldProtocolsOff.grbitDisabledProtocols = static_cast<DWORD>(~(SP_PROT_TLS1_2 | SP_PROT_TLS1_3));
  SCH_CREDENTIALS settings{};
  settings.dwVersion = SCH_CREDENTIALS_VERSION;
  settings.dwFlags = flags;
  settings.cTlsParameters = 1;
  settings.pTlsParameters = &oldProtocolsOff;
  SECURITY_STATUS acquired =
      AcquireCredentialsHandleW(nullptr, package, SECPKG_CRED_OUTBOUND, nullptr, &settings, nullptr,
                                nullptr, &credentials_, nullptr);
  if (acquired != SEC_E_OK) {
    SCHANNEL_CRED older{};
    older.dwVersion = SCHANNEL_CRED_VERSION;
    older.dwFlags = flags;
    older.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT;
    acquired = AcquireCredentialsHandleW(nullptr, package, SECPKG_CRED_OUTBOUND, nullptr, &older,
                                         nullptr, nullptr, &credentials_, nullptr);
  }
  if (acquired != SEC_E_OK) return fail(texts::tlsFailed(statusText(acquired)));
  haveCredentials_ = true;
  if (!negotiate(true)) return false;
  // Schannel was told to leave validation to the caller, so nothing else here checks the
  // certificate. It has to happen before the caller sends a password or a mail.
  if (!verifyCertificate()) return false;
  const SECURITY_STATUS sized =
      QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_);
  if (sized != SEC_E_OK) return fail(texts::tlsFailed(statusText(sized)));
  return true;
}

// Exchanges tokens until the handshake is done. With `first` the opening call has no input and
// creates the context; later rounds, and calls from receive(), feed it what is in incoming_. Bytes
// that follow the handshake stay there for receive().
bool SchannelSession::negotiate(bool first) {
  bool needMore = false;  // a renegotiation starts with what is already here
  while (true) {
    if (needMore) {
      if (!channel_.receiveRaw(incoming_)) return fail(channel_.failure());
      needMore = false;
    }
    // Schannel marks the second, empty buffer as SECBUFFER_EXTRA when it did not use all the
    // input.
    SecBuffer in[2] = {{static_cast<unsigned long>(incoming_.size()), SECBUFFER_TOKEN,
                        incoming_.empty() ? nullptr : incoming_.data()},
                       {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc inDesc{SECBUFFER_VERSION, 2, in};
    SecBuffer out[1] = {{0, SECBUFFER_TOKEN, nullptr}};
    SecBufferDesc outDesc{SECBUFFER_VERSION, 1, out};
    unsigned long attributes = 0;
    const bool start = first && !haveContext_;
    const SECURITY_STATUS status = InitializeSecurityContextW(
        &credentials_, start ? nullptr : &context_, const_cast<wchar_t*>(host_.c_str()),
        kContextFlags, 0, 0, start ? nullptr : &inDesc, 0, start ? &context_ : nullptr, &outDesc,
        &attributes, nullptr);
    if (start) haveContext_ = true;

    // Sent before the status is looked at: the last handshake message can come along with
    // SEC_E_OK, and an alert along with a failure.
    if (out[0].cbBuffer != 0 && out[0].pvBuffer != nullptr) {
      const bool sent = channel_.sendRaw(
          std::string_view(static_cast<const char*>(out[0].pvBuffer), out[0].cbBuffer));
      // Released before the result of sending is checked, so a failed send does not leak the
      // token.
      FreeContextBuffer(out[0].pvBuffer);
      if (!sent) return fail(channel_.failure());
    }
    // The input is kept whole here, and the next read appends to it.
    if (status == SEC_E_INCOMPLETE_MESSAGE) {
      needMore = true;
      continue;
    }
    // What the call did not use stays for the next one.
    if (!start) {
      if (in[1].BufferType == SECBUFFER_EXTRA && in[1].cbBuffer > 0) {
        // The unused bytes are at the end: with 1000 bytes in and 200 left over, the first 800 go.
        incoming_.erase(0, incoming_.size() - in[1].cbBuffer);
      } else {
        incoming_.clear();
      }
    }
    if (status == SEC_E_OK) return true;
    if (status == SEC_I_CONTINUE_NEEDED || status == SEC_I_INCOMPLETE_CREDENTIALS) {
      // Bytes left over may already hold the next message; waiting on the socket is right only
      // when there are none.
      needMore = incoming_.empty();
      continue;
    }
    return fail(texts::tlsFailed(statusText(status)));
  }
}

// Builds a chain for the server's certificate and judges it by the SSL policy, with a second look
// when the chain ends at an authority from the extra file. The verdict is kept in `error` until
// all handles are released.
bool SchannelSession::verifyCertificate() {
  PCCERT_CONTEXT certificate = nullptr;
  const SECURITY_STATUS got =
      QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate);
  if (got != SEC_E_OK || certificate == nullptr) {
    return fail(texts::certificateRefused(statusText(got)));
  }
  HCERTSTORE extra = nullptr;
  if (!extraCaFile_.empty()) {
    extra = loadCaFile(extraCaFile_);
    // A file that was asked for but cannot be read ends the connection instead of being ignored.
    if (extra == nullptr) {
      CertFreeCertificateContext(certificate);
      return fail(texts::caFileUnreadable(extraCaFile_));
    }
  }
  // The server's own intermediates and the extra authorities, both.
  HCERTSTORE pool = CertOpenStore(CERT_STORE_PROV_COLLECTION, 0, 0, 0, nullptr);
  // These stores just help to build the chain; being in them makes no certificate trusted. Trust
  // in an extra authority is decided further down.
  if (pool != nullptr) {
    CertAddStoreToCollection(pool, certificate->hCertStore, 0, 0);
    if (extra != nullptr) CertAddStoreToCollection(pool, extra, 0, 0);
  }
  char serverAuth[] = szOID_PKIX_KP_SERVER_AUTH;
  char* usages[] = {serverAuth};
  CERT_CHAIN_PARA parameters{};
  parameters.cbSize = sizeof parameters;
  // The chain must be valid for server authentication, not just for some other use.
  parameters.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
  parameters.RequestedUsage.Usage.cUsageIdentifier = 1;
  parameters.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  DWORD error = 0;
  // Fails when no chain could be built at all. An untrusted or expired chain still counts as
  // success here and carries its problems in TrustStatus.
  if (!CertGetCertificateChain(nullptr, certificate, nullptr, pool, &parameters, 0, nullptr,
                               &chain)) {
    error = GetLastError();
  } else {
    // The name check is dropped only after the address itself was found in the certificate.
    const DWORD ignore = certificateNamesAddress(certificate, host_) ? kIgnoreNameMismatch : 0;
    error = policyError(chain, host_, ignore);
    // A chain that ends at one of the extra authorities: trusted, and every
    // other check (name, dates, usage) still made.
    if (error == static_cast<DWORD>(CERT_E_UNTRUSTEDROOT) && extra != nullptr &&
        chain->cChain > 0 && chain->rgpChain[0]->cElement > 0) {
      const CERT_SIMPLE_CHAIN* simple = chain->rgpChain[0];
      // The last element is the end of the chain, its root. It must be in the extra file as the
      // very same certificate.
      PCCERT_CONTEXT root = simple->rgpElement[simple->cElement - 1]->pCertContext;
      PCCERT_CONTEXT known = CertFindCertificateInStore(extra, X509_ASN_ENCODING, 0,
                                                        CERT_FIND_EXISTING, root, nullptr);
      // The policy reports one error at a time, so an untrusted root can hide others. A status of
      // 0x20 leaves 0 and the policy runs again; 0x21, with an expired certificate as well, leaves
      // 1 and is refused.
      const DWORD otherProblems =
          chain->TrustStatus.dwErrorStatus & ~static_cast<DWORD>(CERT_TRUST_IS_UNTRUSTED_ROOT);
      if (known != nullptr) {
        CertFreeCertificateContext(known);
        error = otherProblems != 0 ? static_cast<DWORD>(CERT_E_CHAINING)
                                   : policyError(chain, host_, ignore | kIgnoreUnknownCa);
      }
    }
    CertFreeCertificateChain(chain);
  }
  if (pool != nullptr) CertCloseStore(pool, 0);
  if (extra != nullptr) CertCloseStore(extra, 0);
  CertFreeCertificateContext(certificate);
  if (error != 0) return fail(texts::certificateRefused(certificateProblem(error)));
  return true;
}

// Splits the data into records of at most cbMaximumMessage bytes: with a limit of 16384, 40000
// bytes go out as 16384, 16384 and 7232. Empty input sends nothing and succeeds.
bool SchannelSession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t chunk = std::min<size_t>(bytes.size(), sizes_.cbMaximumMessage);
    // EncryptMessage works in place, so header, data and trailer must lie one after the other in a
    // single buffer.
    std::string record(sizes_.cbHeader + chunk + sizes_.cbTrailer, '\0');
    record.replace(sizes_.cbHeader, chunk, bytes.substr(0, chunk));
    SecBuffer buffers[4] = {
        {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {static_cast<unsigned long>(chunk), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
        {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + chunk},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc desc{SECBUFFER_VERSION, 4, buffers};
    const SECURITY_STATUS status = EncryptMessage(&context_, 0, &desc, 0);
    if (status != SEC_E_OK) return fail(texts::connectionLost(statusText(status)));
    // The trailer can turn out shorter than the room kept for it, so the sizes are read back after
    // encryption.
    const size_t total = buffers[0].cbBuffer + buffers[1].cbBuffer + buffers[2].cbBuffer;
    if (!channel_.sendRaw(std::string_view(record.data(), total))) return fail(channel_.failure());
    bytes.remove_prefix(chunk);
  }
  return true;
}

// Decrypts what is already in incoming_ before it reads from the socket, since the handshake or
// the previous record may have left bytes there; waiting first could stall on data that has
// already come.
bool SchannelSession::receive(std::string& out) {
  while (true) {
    if (!incoming_.empty()) {
      SecBuffer buffers[4] = {
          {static_cast<unsigned long>(incoming_.size()), SECBUFFER_DATA, incoming_.data()},
          {0, SECBUFFER_EMPTY, nullptr},
          {0, SECBUFFER_EMPTY, nullptr},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc desc{SECBUFFER_VERSION, 4, buffers};
      const SECURITY_STATUS status = DecryptMessage(&context_, &desc, 0, nullptr);
      if (status == SEC_E_OK || status == SEC_I_RENEGOTIATE) {
        // The buffers point into incoming_, so both parts are copied out before it is replaced.
        std::string plain;
        std::string extra;
        for (const SecBuffer& b : buffers) {
          if (b.BufferType == SECBUFFER_DATA && b.cbBuffer > 0) {
            plain.assign(static_cast<const char*>(b.pvBuffer), b.cbBuffer);
          }
          if (b.BufferType == SECBUFFER_EXTRA && b.cbBuffer > 0) {
            extra.assign(static_cast<const char*>(b.pvBuffer), b.cbBuffer);
          }
        }
        incoming_ = std::move(extra);
        // incoming_ must hold just the leftover bytes by now, because negotiate() takes it as its
        // input.
        if (status == SEC_I_RENEGOTIATE) {
          // A post-handshake message (a TLS 1.3 session ticket, a key update).
          if (!negotiate(false)) return false;
        }
        // A record may carry no text at all, such as a session ticket. The loop then goes on,
        // because success promises at least one byte.
        if (!plain.empty()) {
          out += plain;
          return true;
        }
        continue;
      }
      // The server has ended the TLS session in the orderly way.
      if (status == SEC_I_CONTEXT_EXPIRED) return fail(texts::closedByServer());
      // An incomplete record is no failure: incoming_ stays as it is and the read below adds to
      // it.
      if (status != SEC_E_INCOMPLETE_MESSAGE) {
        return fail(texts::connectionLost(statusText(status)));
      }
    }
    if (!channel_.receiveRaw(incoming_)) return fail(channel_.failure());
  }
}

}  // namespace bsmtp
