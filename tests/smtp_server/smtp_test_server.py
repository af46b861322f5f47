#!/usr/bin/python3
"""A real SMTP server for the tests, on 127.0.0.1 only (Debian's aiosmtpd).

    smtp_test_server.py --state DIR            runs until stopped (SIGTERM, SIGINT)
    smtp_test_server.py --state DIR --detach   starts it in the background and returns
                                               once it listens
    smtp_test_server.py --stop DIR             stops the server started with that DIR
    smtp_test_server.py --decode FILE          prints a received message decoded by
                                               Python's email package, one "name<TAB>value"
                                               line each (CR, LF and backslash escaped)

It makes a test certificate authority and server certificates with the
openssl command in DIR/certs, or in the folder --certs names, where they are
kept for later runs (ca.pem is the authority to trust), listens on
free ports, one per kind of server, and writes "kind port" lines to
DIR/ports once all of them listen. Every message taken is written to
DIR/messages/<kind>-<n>.eml (as received, dot-stuffing undone) with
<kind>-<n>.envelope holding "MAIL FROM" and "RCPT TO" lines.

Kinds:
  plain            no TLS, no login (a local relay)
  plain_auth       no TLS, a login required
  starttls         STARTTLS required, then a login (alice@example.com /
                   "correct horse" or the login "bob" with "battery staple")
  starttls_open    STARTTLS offered, no login
  implicit_tls     TLS from the first byte (port 465 style), then a login
  wrong_name       STARTTLS with a certificate for another host name
  untrusted        STARTTLS with a self-signed certificate
  rcpt_login       STARTTLS and a login offered; without one RCPT is refused with
                   "530 5.7.0 Authentication required" (most submission servers)
  relay_denied     the same, refused with "554 5.7.1 Relay access denied"
  slow_final       no TLS, no login; the reply after the data comes SLOW_FINAL_SECONDS
                   late (the server is busy with the mail it has taken)
  drops_in_data    STARTTLS, no login; answers DATA with 354, then resets the
                   connection after the first line of the message
A recipient whose address starts with "refused" is refused with 550.
"""
import argparse
import asyncio
import fcntl
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword, syntax

HOST = "127.0.0.1"
ACCOUNTS = {b"alice@example.com": b"correct horse", b"bob": b"battery staple"}
SLOW_FINAL_SECONDS = 1.5


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(folder):
    """Makes the certificates once; kept ones serve for 20 of their 30 days."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # servers started side by side make them once
        done = os.path.join(folder, "done")
        if os.path.exists(done) and time.time() - os.path.getmtime(done) < 20 * 86400:
            return
        make_new_certificates(folder)
        open(done, "w").close()


def make_new_certificates(folder):
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30",
            "-subj", "/CN=BSMTP Test CA", "-keyout", "ca.key", "-out", "ca.pem",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)

    def signed(name, san):
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name,
                "-keyout", name + ".key", "-out", name + ".csr", cwd=folder)
        with open(os.path.join(folder, name + ".ext"), "w") as ext:
            ext.write("subjectAltName=" + san + "\n"
                      "basicConstraints=CA:FALSE\n"
                      "keyUsage=digitalSignature,keyEncipherment\n"
                      "extendedKeyUsage=serverAuth\n")
        openssl("x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-days", "30", "-extfile", name + ".ext",
                "-out", name + ".pem", cwd=folder)

    signed("localhost", "DNS:localhost,IP:127.0.0.1")
    signed("wrong", "DNS:wrong.example")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30",
            "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
            "-keyout", "untrusted.key", "-out", "untrusted.pem", cwd=folder)


def server_context(folder, name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, name + ".pem"),
                            os.path.join(folder, name + ".key"))
    return context


class Recorder:
    """Writes each message taken, with its envelope, to the messages folder."""

    def __init__(self, folder, kind, stranger_refusal=None, final_delay=0):
        self.folder = folder
        self.kind = kind
        self.count = 0
        self.lock = threading.Lock()
        self.stranger_refusal = stranger_refusal  # the RCPT reply without a login
        self.final_delay = final_delay

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.stranger_refusal and not session.authenticated:
            return self.stranger_refusal
        if address.lower().startswith("refused"):
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            base = os.path.join(self.folder, "%s-%d" % (self.kind, self.count))
        with open(base + ".envelope.tmp", "w") as out:
            out.write("MAIL FROM " + envelope.mail_from + "\n")
            out.write("MAIL OPTIONS " + " ".join(envelope.mail_options) + "\n")
            for rcpt in envelope.rcpt_tos:
                out.write("RCPT TO " + rcpt + "\n")
        with open(base + ".eml.tmp", "wb") as out:
            out.write(envelope.original_content)
        os.replace(base + ".envelope.tmp", base + ".envelope")
        os.replace(base + ".eml.tmp", base + ".eml")
        if self.final_delay:
            await asyncio.sleep(self.final_delay)
        return "250 2.0.0 Message accepted for delivery"


class DroppingSMTP(SMTP):
    """Resets the connection in the middle of the message."""

    @syntax("DATA")
    async def smtp_DATA(self, arg):
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        await self._reader.readuntil(b"\r\n")
        self.transport.abort()


class DroppingController(Controller):
    def factory(self):
        return DroppingSMTP(self.handler, **self.SMTP_kwargs)


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and
          ACCOUNTS.get(auth_data.login) == auth_data.password)
    return AuthResult(success=ok, handled=False)


def free_port():
    with socket.socket() as probe:
        probe.bind((HOST, 0))
        return probe.getsockname()[1]


def start_servers(state, certs):
    messages = os.path.join(state, "messages")
    os.makedirs(messages, exist_ok=True)
    for name in os.listdir(messages):  # the messages of an earlier run
        os.remove(os.path.join(messages, name))
    make_certificates(certs)
    login = dict(authenticator=authenticator, auth_required=True)
    kinds = {
        "plain": {},
        "plain_auth": dict(login, auth_require_tls=False),
        "starttls": dict(login, tls_context=server_context(certs, "localhost"),
                         require_starttls=True),
        "starttls_open": dict(tls_context=server_context(certs, "localhost")),
        # aiosmtpd counts only STARTTLS as TLS: this server's TLS is its transport.
        "implicit_tls": dict(login, ssl_context=server_context(certs, "localhost"),
                             auth_require_tls=False),
        "wrong_name": dict(tls_context=server_context(certs, "wrong")),
        "untrusted": dict(tls_context=server_context(certs, "untrusted")),
        "rcpt_login": dict(authenticator=authenticator,
                           tls_context=server_context(certs, "localhost")),
        "relay_denied": dict(authenticator=authenticator,
                             tls_context=server_context(certs, "localhost")),
        "slow_final": {},
        "drops_in_data": dict(tls_context=server_context(certs, "localhost")),
    }
    recorders = {
        "rcpt_login": dict(stranger_refusal="530 5.7.0 Authentication required"),
        "relay_denied": dict(stranger_refusal="554 5.7.1 <%s>: Relay access denied" % HOST),
        "slow_final": dict(final_delay=SLOW_FINAL_SECONDS),
    }
    controllers = []
    lines = []
    for kind, settings in kinds.items():
        kind_class = DroppingController if kind == "drops_in_data" else Controller
        controller = kind_class(Recorder(messages, kind, **recorders.get(kind, {})),
                                hostname=HOST, port=free_port(), **settings)
        controller.start()
        controllers.append(controller)
        lines.append("%s %d\n" % (kind, controller.port))
    with open(os.path.join(state, "ports.tmp"), "w") as out:
        out.writelines(lines)
    os.replace(os.path.join(state, "ports.tmp"), os.path.join(state, "ports"))
    return controllers


def run(state, certs):
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    with open(os.path.join(state, "pid"), "w") as out:
        out.write(str(os.getpid()))
    controllers = start_servers(state, certs)
    stop.wait()
    for controller in controllers:
        controller.stop()


def detach(state, certs):
    ports = os.path.join(state, "ports")
    if os.path.exists(ports):
        os.remove(ports)
    log = open(os.path.join(state, "server.log"), "ab")
    child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--state", state,
                              "--certs", certs],
                             stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                             start_new_session=True)
    deadline = time.monotonic() + 60
    while not os.path.exists(ports):
        if child.poll() is not None or time.monotonic() > deadline:
            sys.exit("smtp_test_server: the server did not start (see %s/server.log)" % state)
        time.sleep(0.05)


def stop(state):
    try:
        with open(os.path.join(state, "pid")) as pid_file:
            pid = int(pid_file.read())
    except (OSError, ValueError):
        return
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.remove(os.path.join(state, "pid"))


def escaped(text):
    return text.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")


def decode(path):
    import email
    import email.policy
    with open(path, "rb") as source:
        message = email.message_from_binary_file(source, policy=email.policy.default)
    fields = []
    for name in ("From", "To", "Subject", "Date", "Message-ID", "Content-Type"):
        fields.append((name.lower(), str(message.get(name, ""))))
    body = message.get_body(preferencelist=("plain",))
    fields.append(("body", body.get_content() if body is not None else ""))
    fields.append(("body-transfer-encoding",
                   str(body.get("Content-Transfer-Encoding", "")) if body is not None else ""))
    for part in message.iter_attachments():
        fields.append(("attachment-name", part.get_filename() or ""))
        fields.append(("attachment-hex", part.get_payload(decode=True).hex()))
    for name, value in fields:
        sys.stdout.buffer.write((name + "\t" + escaped(value) + "\n").encode("utf-8"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--state")
    parser.add_argument("--detach", action="store_true")
    parser.add_argument("--stop")
    parser.add_argument("--decode")
    parser.add_argument("--certs")
    args = parser.parse_args()
    if args.decode:
        decode(args.decode)
    elif args.stop:
        stop(os.path.abspath(args.stop))
    elif args.state:
        state = os.path.abspath(args.state)
        os.makedirs(state, exist_ok=True)
        certs = os.path.abspath(args.certs or os.path.join(state, "certs"))
        detach(state, certs) if args.detach else run(state, certs)
    else:
        parser.error("--state or --stop is needed")


if __name__ == "__main__":
    main()
