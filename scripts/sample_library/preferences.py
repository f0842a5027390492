"""The sample's versions are made up, so there is no point in asking the real vendors about them."""
import plistlib

from . import write


def populate(library):
    settings = {"checkUpdatesOnline": False}
    write(library.home / "Library/Preferences/com.tarvost.wexla.manager.plist", plistlib.dumps(settings))
