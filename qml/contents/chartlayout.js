.pragma library

// Placement arithmetic of the speed-range chart, kept apart from the documents so that it can
// be checked on plain numbers. Values are chart values (input, speed) or pixels of the axes box
// (origin top-left, y downwards), as each function says.

// Tick values from minValue to maxValue in numberTicks steps, each rounded to two decimals and
// appended to result. The tick is a running sum, as the axes have always been labelled. An
// empty, inverted or unbounded range gives no labels, and a step below the spacing of doubles
// near the bounds cannot keep the loop going: it stops after numberTicks + 1 labels.
function tickLabels(minValue, maxValue, numberTicks, result) {
    var axisRange = maxValue - minValue
    if (!(axisRange > 0) || !isFinite(axisRange))
        return result
    var tickDistance = axisRange / numberTicks
    var tick = minValue
    for (var count = 0; count <= numberTicks && tick <= maxValue; ++count) {
        result.push(Math.round(tick * 100) / 100)
        tick = tick + tickDistance
    }
    return result
}

// The plot line in chart values: a solid and a dashed polyline. It runs from the axis edge at
// the lower speed to the lower point, up the line and flat to the far edge; with the motor
// limit the solid part turns flat where the line meets the limit and the rest is dashed.
function plotLine(falling, xMin, xMax, lowInput, speedAtLowInput, highInput, speedAtHighInput,
                  withMotorLimit, inputAtMotorLimit, motorSpeedLimit) {
    var nearEdge = falling ? xMax : xMin
    var farEdge = falling ? xMin : xMax
    var lower = falling ? { x: highInput, y: speedAtHighInput } : { x: lowInput, y: speedAtLowInput }
    var upper = falling ? { x: lowInput, y: speedAtLowInput } : { x: highInput, y: speedAtHighInput }
    var start = [{ x: nearEdge, y: lower.y }, lower]
    if (!withMotorLimit)
        return { solid: start.concat([upper, { x: farEdge, y: upper.y }]), dashed: [] }
    var crossing = { x: inputAtMotorLimit, y: motorSpeedLimit }
    return {
        solid: start.concat([crossing, { x: farEdge, y: motorSpeedLimit }]),
        dashed: [crossing, upper, { x: farEdge, y: upper.y }]
    }
}

// Splits a polyline at every point that has no finite position: only segments between two
// drawable points are kept, so a missing point leaves a gap instead of a line to nowhere.
function finiteRuns(points) {
    var runs = []
    var run = []
    for (var i = 0; i < points.length; ++i) {
        var p = points[i]
        if (isFinite(p.x) && isFinite(p.y)) {
            run.push(p)
            continue
        }
        if (run.length > 1)
            runs.push(run)
        run = []
    }
    if (run.length > 1)
        runs.push(run)
    return runs
}

// Strict, so a value exactly halfway counts as nearer the far end.
function nearerStart(value, min, max) {
    return (value - min) < (max - value)
}

// Offset of an input value label from its marker's centre: diagonally off the marker, towards
// the middle of the plot, with a corner on the marker's bounding square.
function valueLabelOffset(nearerLeftAxis, nearerBottomAxis, labelWidth, labelHeight, markerRadius) {
    return {
        x: nearerLeftAxis ? markerRadius : -labelWidth - markerRadius,
        y: nearerBottomAxis ? -labelHeight - markerRadius : markerRadius
    }
}

// Whether the motor-limit label fits under the flat stretch at the limit (strict).
function roomUnder(labelWidth, spacing, flatStretchPx) {
    return labelWidth + spacing < flatStretchPx
}

// The input value where the motor-limit label is anchored: the axis end of the flat stretch
// when there is room, else the point where the line meets the limit.
function motorLimitAnchorInput(roomUnderLabel, falling, xMin, xMax, inputAtMotorLimit) {
    if (roomUnderLabel)
        return falling ? xMin : xMax
    return inputAtMotorLimit
}

// Offset of the motor-limit label box from its anchor: towards the middle of the plot; below
// the limit level when there is room under the stretch, else centred on it.
function motorLimitOffset(falling, roomUnderLabel, labelWidth, labelHeight, spacing) {
    return {
        x: falling ? spacing : -labelWidth - spacing,
        y: roomUnderLabel ? labelHeight / 2 : -labelHeight / 2
    }
}

// A position that can be drawn.
function placeable(x, y) {
    return isFinite(x) && isFinite(y)
}
