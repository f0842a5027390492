"""The generated sample library."""
import os
import time


class Library:
    def __init__(self, folder):
        self.home = folder / "home"
        self.system = folder / "system"


def write(path, contents, days_old=0):
    """Write text or bytes to a file, with any folders it needs."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(contents.encode() if isinstance(contents, str) else contents)
    set_age(path, days_old)


def set_age(path, days):
    moment = time.time() - days * 86400
    os.utime(path, (moment, moment))
