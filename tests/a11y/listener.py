#!/usr/bin/python3
# A screen reader's ears: an AT-SPI client registered for the events a screen reader follows
# (focus, state changes, windows, names), which reads each event's object back from the application as
# a screen reader does. listener.py FILE: each event heard is a line of FILE; "listening" goes to
# standard output once the registry has taken the registration.
import sys

import pyatspi


def main():
    heard = open(sys.argv[1], "a", buffering=1)

    def on_event(event):
        try:
            what = "%s %r" % (event.source.getRoleName(), event.source.name)
        except Exception as error:  # the object went meanwhile: a reader goes on
            what = "(gone: %s)" % type(error).__name__
        heard.write("%s %d %s\n" % (event.type, event.detail1, what))

    # Names too, as a screen reader follows them: the registry's cache keeps a name it was not told
    # has changed.
    pyatspi.Registry.registerEventListener(on_event, "focus:", "object:state-changed:", "window:",
                                           "object:property-change:accessible-name")
    print("listening", flush=True)
    pyatspi.Registry.start()


main()
