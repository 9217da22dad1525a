.pragma library

// Line and circle arithmetic of the speed-range chart. Pure functions of doubles: a zero
// span divides by zero and gives an infinity or NaN, never an exception. Callers test the
// results with isFinite() and leave out what they cannot place.

// Gradient of the line from (Lx1, Ly1), the low end, to (Lx2, Ly2), the high end. The
// numerator is never negative, so equal inputs give +Infinity (different speeds) or NaN
// (equal speeds), whichever end is higher.
function getLineGradient(Lx1, Lx2, Ly1, Ly2) {
    if (Ly1 > Ly2)
        return (Ly1 - Ly2) / (Lx1 - Lx2)
    return (Ly2 - Ly1) / (Lx2 - Lx1)
}

// y intercept of the line of gradient Lg through (Lx, Ly).
function getLineIntercept(Lg, Lx, Ly) {
    return Ly - Lg * Lx
}

function distanceBetweenTwoPoints(x1, y1, x2, y2) {
    var dx = x1 - x2
    var dy = y1 - y2
    return Math.sqrt(dx * dx + dy * dy)
}

// Circles that only touch do not intersect; a NaN anywhere gives false.
function doesCircleCircleIntersect(CenterX1, CenterY1, Radius1, CenterX2, CenterY2, Radius2) {
    return distanceBetweenTwoPoints(CenterX1, CenterY1, CenterX2, CenterY2) < Radius1 + Radius2
}
