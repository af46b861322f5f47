#include "bsmtp/smtp_session.h"

#include "base/base64.h"
#include "base/secret.h"
#include "bsmtp/mime_text.h"
#include "bsmtp/smtp_reply.h"

namespace bsmtp {
namespace {

class Dialogue {
 public:
  Dialogue(Transport& transport, const ServerAddress& server)
      : transport_(transport), server_(server) {}

  // The next reply; nothing when the connection failed (error() then says why).
  std::optional<SmtpReply> reply() {
    while (true) {
      const ReplyParse parse = parseReply(buffer_);
      if (parse.status == ReplyStatus::Complete) {
        buffer_.erase(0, parse.consumed);
        return parse.reply;
      }
      if (parse.status == ReplyStatus::Malformed) {
        error_ = "サーバーの応答を読めません";
        return std::nullopt;
      }
      if (!transport_.receive(buffer_)) {
        error_ = transport_.error();
        return std::nullopt;
      }
    }
  }

  std::optional<SmtpReply> command(const std::string& line) {
    if (!transport_.send(line + "\r\n")) {
      error_ = transport_.error();
      return std::nullopt;
    }
    return reply();
  }

  // A reply is pending before TLS starts: anything the server sent ahead of
  // its 220 would otherwise be taken as coming from inside TLS.
  bool nothingBuffered() const { return buffer_.empty(); }

  const std::string& error() const { return error_; }
  std::string serverName() const { return server_.host + ":" + std::to_string(server_.port); }

 private:
  Transport& transport_;
  const ServerAddress& server_;
  std::string buffer_;
  std::string error_;
};

std::string refused(const char* what, const SmtpReply& reply) {
  return std::string(what) + ": " + reply.text();
}

bool positive(const SmtpReply& reply) {
  return reply.code >= 200 && reply.code < 300;
}

constexpr const char* kNoPassword = "パスワードが入力されなかったため送信しませんでした";

// Logs in with AUTH PLAIN, else AUTH LOGIN; the password is kept no longer
// than the command that carries it. Empty when the server took it.
std::string authenticate(Dialogue& smtp, const Extensions& extensions, const std::string& user,
                         std::string& password, const LoginHandler& login) {
  std::optional<SmtpReply> reply;
  if (extensions.authPlain) {
    std::string credentials = std::string(1, '\0') + user + '\0' + password;
    std::string line = "AUTH PLAIN " + base::toBase64(credentials);
    base::wipeSecret(credentials);
    reply = smtp.command(line);
    base::wipeSecret(line);
  } else {
    reply = smtp.command("AUTH LOGIN");
    if (reply && reply->code == 334) reply = smtp.command(base::toBase64(user));
    if (reply && reply->code == 334) {
      std::string line = base::toBase64(password);
      reply = smtp.command(line);
      base::wipeSecret(line);
    }
  }
  base::wipeSecret(password);
  if (!reply) return smtp.error();
  const bool accepted = reply->code == 235;
  if (login.loginResult) login.loginResult(accepted);
  if (!accepted) return refused("認証に失敗しました", *reply);
  return {};
}

// A refusal that means "log in first" (RFC 4954 530, and what relays say
// when they refuse a stranger).
bool wantsLogin(const SmtpReply& reply) {
  return reply.code == 530 || reply.code == 554 || reply.code == 535;
}

}  // namespace

std::string runSession(Transport& transport, const ServerAddress& server,
                       const MailContent& content, const MessageStamp& stamp,
                       const LoginHandler& login, const StageTimeouts& timeouts) {
  Dialogue smtp(transport, server);
  transport.setTimeout(timeouts.greetingMs);
  std::optional<SmtpReply> reply = smtp.reply();
  if (!reply) return smtp.error();
  if (reply->code != 220) return refused("サーバーが接続を断りました", *reply);

  transport.setTimeout(timeouts.commandMs);
  const std::string hello = transport.localAddressLiteral();
  Extensions extensions;
  auto greet = [&]() -> std::string {
    reply = smtp.command("EHLO " + hello);
    if (!reply) return smtp.error();
    if (positive(*reply)) {
      extensions = parseExtensions(*reply);
      return {};
    }
    // A server without the extensions: plain SMTP, which offers no TLS.
    extensions = {};
    reply = smtp.command("HELO " + hello);
    if (!reply) return smtp.error();
    if (!positive(*reply)) return refused("サーバーが挨拶を断りました", *reply);
    return {};
  };
  if (std::string failure = greet(); !failure.empty()) return failure;

  if (!transport.secure() && extensions.startTls) {
    reply = smtp.command("STARTTLS");
    if (!reply) return smtp.error();
    if (reply->code != 220) return refused("サーバーが暗号化を始められません", *reply);
    if (!smtp.nothingBuffered()) return "サーバーの応答が不正です (STARTTLS)";
    if (!transport.startTls(server.host)) return transport.error();
    if (std::string failure = greet(); !failure.empty()) return failure;
  }

  const std::string user = server.login.empty() ? content.sender : server.login;
  const bool canLogIn =
      transport.secure() && (extensions.authPlain || extensions.authLogin) && login.askPassword;
  bool noPassword = false;  // asked, and the caller gave none
  bool loggedIn = false;
  // Empty when logged in. The password is asked for once a send.
  auto logIn = [&]() -> std::string {
    std::optional<std::string> password;
    if (!noPassword) password = login.askPassword(smtp.serverName(), user);
    if (!password) {
      noPassword = true;
      return kNoPassword;
    }
    std::string failure = authenticate(smtp, extensions, user, *password, login);
    loggedIn = failure.empty();
    return failure;
  };
  // Most submission servers refuse a stranger only at RCPT: log in first
  // when the server offers it. Without a password the server may still
  // take the mail.
  if (canLogIn) {
    if (std::string failure = logIn(); !failure.empty() && !noPassword) return failure;
  }

  const ComposedMessage message = composeMessage(content, stamp, extensions.eightBitMime);
  const std::string mailFrom =
      "MAIL FROM:<" + content.sender + ">" + (message.needsEightBitMime ? " BODY=8BITMIME" : "");
  reply = smtp.command(mailFrom);
  if (!reply) return smtp.error();

  if (reply->code == 530 && !loggedIn) {
    // The server wants a login first.
    if (!transport.secure()) {
      return refused(
          "サーバーが認証を求めていますが、暗号化されていない接続ではパスワードを送りません",
          *reply);
    }
    if (!extensions.authPlain && !extensions.authLogin) {
      return refused("サーバーの認証方式 (PLAIN, LOGIN) が使えません", *reply);
    }
    if (!login.askPassword) return kNoPassword;
    if (std::string failure = logIn(); !failure.empty()) return failure;
    reply = smtp.command(mailFrom);
    if (!reply) return smtp.error();
  }
  if (!positive(*reply)) return refused("サーバーが差出人を受け付けません", *reply);

  reply = smtp.command("RCPT TO:<" + content.recipient + ">");
  if (!reply) return smtp.error();
  if (!positive(*reply)) {
    if (wantsLogin(*reply) && noPassword) return refused(kNoPassword, *reply);
    return refused("サーバーが宛先を受け付けません", *reply);
  }

  transport.setTimeout(timeouts.dataStartMs);
  reply = smtp.command("DATA");
  if (!reply) return smtp.error();
  if (reply->code != 354) return refused("サーバーが本文を受け付けません", *reply);
  transport.setTimeout(timeouts.dataBlockMs);
  if (!transport.send(dotStuffed(message.text))) return transport.error();
  transport.setTimeout(timeouts.finalReplyMs);
  reply = smtp.reply();
  if (!reply) {
    // The mail may have been taken all the same: say so, so that a resend
    // is a choice and not a surprise duplicate.
    return smtp.error() + " (メールは届いている可能性があります)";
  }
  if (!positive(*reply)) return refused("サーバーがメールを受け付けません", *reply);

  // The message is taken; how QUIT goes no longer matters.
  transport.setTimeout(timeouts.commandMs);
  (void)smtp.command("QUIT");
  return {};
}

}  // namespace bsmtp
