#!/usr/bin/env python3
"""Loopback SFTP server of the tests.

sftp_test_server.py ROOT USER PASSWORD HOSTKEYFILE
Serves ROOT on 127.0.0.1 (a free port, printed as the first line; the host key as the second,
"type base64") to one password account whose log-in folder is ROOT; paths outside ROOT are refused.
A fresh host key is made into HOSTKEYFILE unless the file exists. It ends when its standard input
closes, or after two minutes at the latest.
"""
import os
import socket
import sys
import threading

import paramiko
from paramiko.sftp import SFTP_OK, SFTP_NO_SUCH_FILE, SFTP_PERMISSION_DENIED, SFTP_FAILURE


def errno_reply(e):
    return paramiko.SFTPServer.convert_errno(e.errno)


def make_interface(root):
    def inside(path):
        full = os.path.normpath(path if path.startswith("/") else os.path.join(root, path))
        return full if full == root or full.startswith(root + os.sep) else None

    class Handle(paramiko.SFTPHandle):
        def stat(self):
            try:
                return paramiko.SFTPAttributes.from_stat(os.fstat(self.readfile.fileno()))
            except OSError as e:
                return errno_reply(e)

        def chattr(self, attr):
            return SFTP_OK

    class Interface(paramiko.SFTPServerInterface):
        def canonicalize(self, path):
            full = inside(path)
            return full if full else root

        def list_folder(self, path):
            full = inside(path)
            if full is None:
                return SFTP_PERMISSION_DENIED
            try:
                out = []
                for name in os.listdir(full):
                    attr = paramiko.SFTPAttributes.from_stat(os.lstat(os.path.join(full, name)))
                    attr.filename = name
                    out.append(attr)
                return out
            except OSError as e:
                return errno_reply(e)

        def stat(self, path):
            full = inside(path)
            if full is None:
                return SFTP_PERMISSION_DENIED
            try:
                return paramiko.SFTPAttributes.from_stat(os.stat(full))
            except OSError as e:
                return errno_reply(e)

        lstat = stat

        def open(self, path, flags, attr):
            full = inside(path)
            if full is None:
                return SFTP_PERMISSION_DENIED
            try:
                fd = os.open(full, flags | getattr(os, "O_BINARY", 0), 0o644)
            except OSError as e:
                return errno_reply(e)
            if flags & os.O_WRONLY:
                mode = "ab" if flags & os.O_APPEND else "wb"
            elif flags & os.O_RDWR:
                mode = "a+b" if flags & os.O_APPEND else "r+b"
            else:
                mode = "rb"
            f = os.fdopen(fd, mode)
            handle = Handle(flags)
            handle.filename = full
            handle.readfile = f
            handle.writefile = f
            return handle

        def remove(self, path):
            return self._call(os.remove, path)

        def rename(self, old, new):
            a, b = inside(old), inside(new)
            if a is None or b is None:
                return SFTP_PERMISSION_DENIED
            try:
                os.rename(a, b)
                return SFTP_OK
            except OSError as e:
                return errno_reply(e)

        def mkdir(self, path, attr):
            return self._call(os.mkdir, path)

        def rmdir(self, path):
            return self._call(os.rmdir, path)

        def chattr(self, path, attr):
            full = inside(path)
            if full is None:
                return SFTP_PERMISSION_DENIED
            if attr.atime is not None and attr.mtime is not None:
                os.utime(full, (attr.atime, attr.mtime))
            return SFTP_OK

        def _call(self, function, path):
            full = inside(path)
            if full is None:
                return SFTP_PERMISSION_DENIED
            try:
                function(full)
                return SFTP_OK
            except OSError as e:
                return errno_reply(e)

    return Interface


class Server(paramiko.ServerInterface):
    def __init__(self, user, password):
        self.user, self.password = user, password

    def check_auth_password(self, username, password):
        ok = username == self.user and password == self.password
        return paramiko.AUTH_SUCCESSFUL if ok else paramiko.AUTH_FAILED

    def get_allowed_auths(self, username):
        return "password"

    def check_channel_request(self, kind, chanid):
        return paramiko.OPEN_SUCCEEDED if kind == "session" else paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED


def main():
    root, user, password, key_file = sys.argv[1:5]
    root = os.path.realpath(root)
    if os.path.exists(key_file):
        key = paramiko.ECDSAKey.from_private_key_file(key_file)
    else:
        key = paramiko.ECDSAKey.generate(bits=256)
        key.write_private_key_file(key_file)
    interface = make_interface(root)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    print(key.get_name(), key.get_base64(), flush=True)

    stop = threading.Event()

    def watch():
        sys.stdin.read()
        stop.set()

    threading.Thread(target=watch, daemon=True).start()
    threading.Timer(120, stop.set).start()
    listener.settimeout(0.2)
    transports = []
    while not stop.is_set():
        try:
            conn, _ = listener.accept()
        except socket.timeout:
            continue
        transport = paramiko.Transport(conn)
        transport.add_server_key(key)
        transport.set_subsystem_handler("sftp", paramiko.SFTPServer, interface)
        try:
            transport.start_server(server=Server(user, password))
        except (paramiko.SSHException, EOFError, OSError):
            continue
        transports.append(transport)
    for transport in transports:
        transport.close()
    os._exit(0)


if __name__ == "__main__":
    main()
