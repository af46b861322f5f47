/*
 * Exchanges UDP datagrams with one peer without blocking the thread that opened the socket. aim
 * connects a socket to a numeric address, while startLookup has a separate thread resolve a name
 * first. Both the network and that thread report by posting to a hidden window, whose procedure
 * calls notified or lookupFinished on the owning thread. Socket state is therefore touched by that
 * thread alone, and only NameLookup is shared with the other. A thread must dispatch its messages
 * for anything to arrive, in its own loop or through deliverSocketEvents.
 */
#include "platform/udp_socket.h"

#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/wide_text.h"
#include "platform/aimed_udp_socket.h"

namespace platform {
namespace {

// Posted by WSAAsyncSelect to the socket's own message window.
constexpr UINT kSocketMessage = WM_APP + 0x5D;
// Posted there by the thread that looked a name up.
constexpr UINT kLookedUpMessage = kSocketMessage + 1;
constexpr wchar_t kWindowClass[] = L"dayleaf.UdpSocket";

LRESULT CALLBACK socketWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class once per run, at the first socket. A failure is kept too: the atom stays 0
// and later sockets get no window.
ATOM registerWindowClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = socketWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass);
  }();
  return atom;
}

// A name looked up on a thread of its own, shared by the thread and the
// socket; the thread posts kLookedUpMessage with the lookup's number when
// it is done. A socket closed meanwhile just lets go of it.
struct NameLookup {
  std::wstring host;
  HWND window = nullptr;
  WPARAM number = 0;
  std::atomic<bool> done{false};
  std::optional<std::uint32_t> address;  // in network byte order
};

// Runs on the lookup thread and takes over the heap-held reference made by startLookup, so the
// NameLookup outlives a socket closed in the meantime.
DWORD WINAPI lookUp(void* parameter) {
  const std::unique_ptr<std::shared_ptr<NameLookup>> held(
      static_cast<std::shared_ptr<NameLookup>*>(parameter));
  NameLookup& lookup = **held;
  ADDRINFOW hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  ADDRINFOW* found = nullptr;
  if (GetAddrInfoW(lookup.host.c_str(), nullptr, &hints, &found) == 0 && found != nullptr) {
    // Only the first address found is used. The hints ask for AF_INET, which makes the cast to
    // sockaddr_in valid.
    lookup.address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    FreeAddrInfoW(found);
  }
  // Stored after the address and with release order, so a reader that sees done also sees the
  // finished address. The message comes last, since lookupFinished ignores a lookup that is not
  // done.
  lookup.done.store(true, std::memory_order_release);
  PostMessageW(lookup.window, kLookedUpMessage, lookup.number, 0);
  return 0;
}

// The socket's notifications arrive as messages to a message-only window of
// the thread that opened it, so they run in that thread's message loop.
class Win32UdpSocket final : public AimedUdpSocket {
 public:
  // The constructor reports no failure: if Winsock or the window is unavailable, usable() is false
  // and both startLookup and aim refuse.
  Win32UdpSocket() {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    if (registerWindowClass() != 0) {
      window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), this);
    }
  }
  // The socket goes first, while its window and Winsock still exist. DestroyWindow works only on
  // the thread that created the window, so the object must be destroyed there.
  ~Win32UdpSocket() override {
    close();
    if (window_ != nullptr) DestroyWindow(window_);
    if (started_) WSACleanup();
  }

  bool ready() const override { return socket_ != INVALID_SOCKET; }

  void lookupFinished(WPARAM number) {
    // If lookup 1 is given up and lookup 2 started, the late message with number 1 does not match
    // and is dropped.
    if (!lookup_ || lookup_->number != number || !lookup_->done.load(std::memory_order_acquire)) {
      return;  // left over from a lookup given up since
    }
    // The address is copied out before the reset, which may free the lookup. By the time lookedUp
    // runs, no lookup is pending any more.
    const std::optional<std::uint32_t> address = lookup_->address;
    lookup_.reset();
    AimedUdpSocket::lookedUp(address);
  }

  // The peer was fixed by connect in aim, so no address is given here. An empty datagram counts as
  // sent, since 0 bytes of 0 went out.
  bool send(std::span<const std::uint8_t> datagram) override {
    if (socket_ == INVALID_SOCKET) return false;
    const int sent = ::send(socket_, reinterpret_cast<const char*>(datagram.data()),
                            static_cast<int>(datagram.size()), 0);
    return sent >= 0 && static_cast<size_t>(sent) == datagram.size();
  }

  // May be called repeatedly. A running lookup thread is not stopped; its result is just no longer
  // wanted.
  void close() override {
    lookup_.reset();
    if (socket_ == INVALID_SOCKET) return;
    closesocket(socket_);  // also ends its notifications
    socket_ = INVALID_SOCKET;
  }

  // Unlike ready, this is true already while the name is being looked up.
  bool isOpen() const override { return socket_ != INVALID_SOCKET || lookup_ != nullptr; }

  void notified(SOCKET s, int error) {
    if (s != socket_) return;  // left over from a socket closed since
    if (error != 0) {
      if (onError) onError(error);
      return;
    }
    deliverWaiting();
  }

 private:
  bool usable() const { return started_ && window_ != nullptr; }

  std::optional<std::uint32_t> dottedAddress(const std::u16string& host) const override {
    IN_ADDR address{};
    if (InetPtonW(AF_INET, base::wide(host), &address) != 1) return std::nullopt;
    return address.s_addr;
  }

  bool startLookup(const std::u16string& name) override {
    if (!usable()) return false;
    auto lookup = std::make_shared<NameLookup>();
    lookup->host = base::wide(name);
    lookup->window = window_;
    lookup->number = ++lookups_;
    // The thread gets a shared_ptr of its own on the heap. lookUp frees it, or the failure branch
    // below if no thread started.
    auto* forThread = new std::shared_ptr<NameLookup>(lookup);
    const HANDLE thread = CreateThread(nullptr, 0, lookUp, forThread, 0, nullptr);
    if (thread == nullptr) {
      delete forThread;
      return false;
    }
    CloseHandle(thread);
    // Setting this after the thread has started is early enough: its message waits in this
    // thread's queue until messages are next dispatched.
    lookup_ = std::move(lookup);
    return true;
  }

  // socket_ is set only once every step has succeeded, so a failure leaves it unchanged and the
  // new socket closed.
  bool aim(const Ipv4Peer& peer) override {
    if (!usable()) return false;
    const SOCKET s = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) return false;
    const auto local = socketAddress<sockaddr_in>({}, AF_INET);
    const auto remote = socketAddress<sockaddr_in>(peer, AF_INET);
    // WSAAsyncSelect also makes the socket non-blocking.
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(s, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0 ||
        WSAAsyncSelect(s, window_, kSocketMessage, FD_READ) != 0) {
      closesocket(s);
      return false;
    }
    socket_ = s;
    return true;
  }

  // A size of 0 is a genuine empty datagram. nullopt with error 0 means that nothing is waiting,
  // and with another error that receiving failed.
  std::optional<std::size_t> receive(std::span<std::uint8_t> into, int& error) override {
    const int size =
        recv(socket_, reinterpret_cast<char*>(into.data()), static_cast<int>(into.size()), 0);
    if (size >= 0) return static_cast<std::size_t>(size);
    error = WSAGetLastError();
    if (error == WSAEWOULDBLOCK) error = 0;
    return std::nullopt;
  }

  bool started_ = false;
  HWND window_ = nullptr;
  SOCKET socket_ = INVALID_SOCKET;
  std::shared_ptr<NameLookup> lookup_;
  WPARAM lookups_ = 0;
};

LRESULT CALLBACK socketWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Stores the socket passed to CreateWindowExW for the later messages. It then goes on to
  // DefWindowProcW, whose answer lets the creation continue.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == kSocketMessage) {
    auto* socket = reinterpret_cast<Win32UdpSocket*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
      if (socket != nullptr)
        socket->notified(static_cast<SOCKET>(wParam), WSAGETSELECTERROR(lParam));
    } catch (...) {
      // The handlers keep their own failures; none may cross the window procedure.
    }
    return 0;
  } else if (message == kLookedUpMessage) {
    auto* socket = reinterpret_cast<Win32UdpSocket*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
      if (socket != nullptr) socket->lookupFinished(wParam);
    } catch (...) {
      // As above.
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<UdpSocket> createUdpSocket() {
  return std::make_unique<Win32UdpSocket>();
}

// Handles the socket messages of the calling thread only and leaves its other messages queued.
// Returns whether any was dispatched; a waitMs of 0 does not wait.
bool deliverSocketEvents(int waitMs) {
  MSG message;
  // Looked at first because the wait below wakes only for newly posted messages, not for ones
  // already seen in the queue. It can also wake early for an unrelated message, and the result is
  // then false.
  if (!PeekMessageW(&message, nullptr, kSocketMessage, kLookedUpMessage, PM_NOREMOVE)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(waitMs), QS_POSTMESSAGE);
  }
  bool delivered = false;
  // The two message numbers are adjacent, so this range takes in both and nothing else.
  while (PeekMessageW(&message, nullptr, kSocketMessage, kLookedUpMessage, PM_REMOVE)) {
    DispatchMessageW(&message);
    delivered = true;
  }
  return delivered;
}

}  // namespace platform
