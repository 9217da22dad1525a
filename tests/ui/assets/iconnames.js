.pragma library

// The names of OVIcons' 43 paths.
var names = ["activeInput", "activeInputCircle", "chevronDown", "circle", "close", "connecting1", "connecting2",
             "control", "controlCircle", "currentCircle", "direction", "directionCircle", "enable", "enableCircle",
             "fixedSpeedCircle", "flowAnticlockwise", "flowClockwise", "frequencyCircle", "guard", "guardCircle",
             "manualModeCircle", "minus", "overrideCircle", "play", "plus", "slideArrow", "speed", "speedCircle",
             "stop", "temperature", "temperatureCircle", "tickCircle", "tick", "voltageCircle", "voltage",
             "voltageDC", "voltageDCCircle", "warningCircle", "warningTriangle", "watts", "ovLinkLgLogo",
             "ovLinkMdLogo", "ovLogo"]
