import QtQuick

// Holds what it loads only while it is in a window: leaving the window (a popup or dialog that
// closes, a page taken out) destroys it, and coming back makes it anew.
// Every Shape that can leave its window and come back lives in one of these. Qt 6.4.2's software
// renderer for Shapes tells a Shape's new scene-graph node from its last one by address alone: a
// Shape that comes back may get its new node where its freed one was, takes it for the old one
// and writes its paths through a null pointer. A new Shape has no last node. Hiding the Shape
// instead does not help: a hidden Shape that came back crashes once shown.
Loader {
    active: Window.window !== null
}
