#!/usr/bin/python3
"""Presses keys and clicks through mutter's own input, as a user's hands would,
so that they pass through the compositor and XWayland instead of being made up
inside the X server. Reads one command a line from stdin until its end:

  move X Y     the pointer to X, Y of the output (pushed into its top left
               corner first: mutter moves a remote pointer only by steps
               unless a screen cast is running)
  click        the left button
  key NAME     a key by its X keysym name (F11, Escape, Return, Shift_L)

Prints "ok" after each command. Needs mutter's session bus in the environment.
"""
import sys
import time

from gi.repository import Gio, GLib

BUTTON_LEFT = 0x110  # evdev's BTN_LEFT
KEYSYMS = {"F11": 0xFFC8, "Escape": 0xFF1B, "Return": 0xFF0D, "Shift_L": 0xFFE1}


def call(bus, path, interface, method, args=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method,
                         args, None, Gio.DBusCallFlags.NONE, 5000, None)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                   "CreateSession").unpack()[0]
    interface = "org.gnome.Mutter.RemoteDesktop.Session"

    def send(method, signature, *values):
        call(bus, session, interface, method, GLib.Variant(signature, values))
        time.sleep(0.05)

    call(bus, session, interface, "Start")
    for line in sys.stdin:
        words = line.split()
        if words[:1] == ["move"]:
            send("NotifyPointerMotionRelative", "(dd)", -100000.0, -100000.0)
            send("NotifyPointerMotionRelative", "(dd)", float(words[1]), float(words[2]))
        elif words == ["click"]:
            send("NotifyPointerButton", "(ib)", BUTTON_LEFT, True)
            send("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)
        elif words[:1] == ["key"]:
            send("NotifyKeyboardKeysym", "(ub)", KEYSYMS[words[1]], True)
            send("NotifyKeyboardKeysym", "(ub)", KEYSYMS[words[1]], False)
        else:
            print(f"unknown command: {line.strip()}", file=sys.stderr)
            sys.exit(2)
        print("ok", flush=True)
    call(bus, session, interface, "Stop")


main()
