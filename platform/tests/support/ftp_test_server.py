#!/usr/bin/env python3
"""Loopback FTP server of the tests (online update, device exchange).

ftp_test_server.py ROOT USER PASSWORD [--writable] [--tls CERT KEY]
FTP_PROXY_ACCOUNT=USER:PASSWORD adds an account whose log-in the first account's may follow.
ftp_test_server.py --make-cert CERT KEY NAME   a self-signed certificate for NAME (an IP or a host)
Serves ROOT on 127.0.0.1 (a free port, printed as the first line), one account with write-free
access, or full access with --writable. With --tls the server offers explicit TLS and refuses a
log-in before AUTH TLS. It ends when its standard input closes, or after two minutes at the latest.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_cert(cert_file, key_file, name):
    import datetime
    import ipaddress
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    key = ec.generate_private_key(ec.SECP256R1())
    subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
    try:
        alt = x509.IPAddress(ipaddress.ip_address(name))
    except ValueError:
        alt = x509.DNSName(name)
    now = datetime.datetime.now(datetime.timezone.utc)
    cert = (x509.CertificateBuilder().subject_name(subject).issuer_name(subject).public_key(key.public_key())
            .serial_number(x509.random_serial_number()).not_valid_before(now - datetime.timedelta(minutes=5))
            .not_valid_after(now + datetime.timedelta(days=1))
            .add_extension(x509.SubjectAlternativeName([alt]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    with open(cert_file, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_file, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))


def main():
    if sys.argv[1] == "--make-cert":
        make_cert(*sys.argv[2:5])
        return
    logging.basicConfig(level=int(__import__("os").environ.get("FTP_LOG_LEVEL", logging.ERROR)))
    root, user, password = sys.argv[1:4]
    options = sys.argv[4:]
    writable = "--writable" in options
    if writable:
        options.remove("--writable")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT" if writable else "elr")
    # A second account stands in for the log-in at a transparent proxy, which then takes the first.
    proxy = os.environ.get("FTP_PROXY_ACCOUNT")
    if proxy:
        proxy_user, proxy_password = proxy.split(":", 1)
        authorizer.add_user(proxy_user, proxy_password, os.path.join(root, "empty"), perm="e")
    if options and options[0] == "--tls":
        class Handler(TLS_FTPHandler):
            # The server library's TLS data channel does not interoperate with libcurl's (the
            # hand-shake is reset), so this server keeps data in clear and says so to PROT P.
            def ftp_PROT(self, line):
                if line.upper() == "P":
                    self.respond("536 PROT P not available.")
                else:
                    super().ftp_PROT(line)

        handler = Handler
        handler.certfile = options[1]
        handler.keyfile = options[2]
        handler.tls_control_required = True
        handler.tls_data_required = False
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    # A refused log-in answers at once: the tests try wrong passwords on purpose.
    handler.auth_failed_timeout = 0
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)

    def watch():
        sys.stdin.read()
        server.close_all()

    threading.Thread(target=watch, daemon=True).start()
    timer = threading.Timer(120, server.close_all)
    timer.daemon = True
    timer.start()
    server.serve_forever(timeout=0.2, blocking=True, handle_exit=True)


if __name__ == "__main__":
    main()
