#!/usr/bin/python3
# A screen reader's ears: an AT-SPI client registered for the events a screen reader follows
# (focus, state changes, windows, names), which reads each event's object back from the application as
# a screen reader does. listener.py FILE: each event heard is a line of FILE, and after an object's
# taking the focus, a line for each label that names it (a box's label beside it); "listening" goes
# to standard output once the registry has taken the registration.
import sys

import pyatspi


def main():
    heard = open(sys.argv[1], "a", buffering=1)

    def labels(source):
        """The labels a reader says before a focused object's own name (a box's label), each a
        line "labelled-by ROLE 'NAME'"."""
        said = []
        for relation in source.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                label = relation.getTarget(i)
                said.append("labelled-by %s %r" % (label.getRoleName(), label.name))
        return said

    def on_event(event):
        said = []
        try:
            what = "%s %r" % (event.source.getRoleName(), event.source.name)
            if event.type == "object:state-changed:focused" and event.detail1:
                said = labels(event.source)
        except Exception as error:  # the object went meanwhile: a reader goes on
            what = "(gone: %s)" % type(error).__name__
        # One write: a reader of the file finds an event with its labels.
        heard.write("".join("%s\n" % line for line in ["%s %d %s" % (event.type, event.detail1, what)] + said))

    # Names too, as a screen reader follows them: the registry's cache keeps a name it was not told
    # has changed.
    pyatspi.Registry.registerEventListener(on_event, "focus:", "object:state-changed:", "window:",
                                           "object:property-change:accessible-name")
    print("listening", flush=True)
    pyatspi.Registry.start()


main()
