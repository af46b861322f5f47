#include "platform/udp_socket.h"

#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <vector>

#include "base/text.h"

namespace platform {
namespace {

constexpr size_t kLargestDatagram = 65535;
// Posted by WSAAsyncSelect to the socket's own message window.
constexpr UINT kSocketMessage = WM_APP + 0x5D;
constexpr wchar_t kWindowClass[] = L"dayleaf.UdpSocket";

LRESULT CALLBACK socketWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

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

// The socket's notifications arrive as messages to a message-only window of
// the thread that opened it, so they run in that thread's message loop.
class Win32UdpSocket final : public UdpSocket {
 public:
  Win32UdpSocket() : buffer_(kLargestDatagram) {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    if (registerWindowClass() != 0) {
      window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), this);
    }
  }
  ~Win32UdpSocket() override {
    close();
    if (window_ != nullptr) DestroyWindow(window_);
    if (started_) WSACleanup();
  }

  bool open(const std::u16string& host, std::uint16_t port) override {
    if (socket_ != INVALID_SOCKET || !started_ || window_ == nullptr) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(base::toUtf8(host).c_str(), nullptr, &hints, &found) != 0) return false;
    sockaddr_in peer = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    peer.sin_port = htons(port);

    const SOCKET s = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // WSAAsyncSelect also makes the socket non-blocking.
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(s, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
        WSAAsyncSelect(s, window_, kSocketMessage, FD_READ) != 0) {
      closesocket(s);
      return false;
    }
    socket_ = s;
    return true;
  }

  bool send(std::span<const std::uint8_t> datagram) override {
    if (socket_ == INVALID_SOCKET) return false;
    const int sent = ::send(socket_, reinterpret_cast<const char*>(datagram.data()),
                            static_cast<int>(datagram.size()), 0);
    return sent >= 0 && static_cast<size_t>(sent) == datagram.size();
  }

  void close() override {
    if (socket_ == INVALID_SOCKET) return;
    closesocket(socket_);  // also ends its notifications
    socket_ = INVALID_SOCKET;
  }

  bool isOpen() const override { return socket_ != INVALID_SOCKET; }

  void notified(SOCKET s, int error) {
    if (s != socket_) return;  // left over from a socket closed since
    if (error != 0) {
      if (onError) onError(error);
      return;
    }
    deliverWaiting();
  }

 private:
  // Hands every waiting datagram to onDatagram, or the first error to
  // onError; stops when a handler closed the socket.
  void deliverWaiting() {
    while (socket_ != INVALID_SOCKET) {
      const int size = recv(socket_, reinterpret_cast<char*>(buffer_.data()),
                            static_cast<int>(buffer_.size()), 0);
      if (size >= 0) {
        if (onDatagram) onDatagram({buffer_.data(), static_cast<size_t>(size)});
        continue;
      }
      const int error = WSAGetLastError();
      if (error == WSAEWOULDBLOCK) return;
      if (onError) onError(error);
      return;
    }
  }

  bool started_ = false;
  HWND window_ = nullptr;
  SOCKET socket_ = INVALID_SOCKET;
  std::vector<std::uint8_t> buffer_;
};

LRESULT CALLBACK socketWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<UdpSocket> createUdpSocket() {
  return std::make_unique<Win32UdpSocket>();
}

bool deliverSocketEvents(int waitMs) {
  MSG message;
  if (!PeekMessageW(&message, nullptr, kSocketMessage, kSocketMessage, PM_NOREMOVE)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(waitMs), QS_POSTMESSAGE);
  }
  bool delivered = false;
  while (PeekMessageW(&message, nullptr, kSocketMessage, kSocketMessage, PM_REMOVE)) {
    DispatchMessageW(&message);
    delivered = true;
  }
  return delivered;
}

}  // namespace platform
