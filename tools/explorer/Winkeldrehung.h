#pragma once
// `bmp_rotate`: draws the source picture turned by any angle about its centre into the centre of
// the destination, point by point. Each destination point (x, y) from the destination centre
// takes the source point at the same rounded distance r whose direction is θ + angle (θ the
// point's own direction, held in single precision); the four quarter turns of (x, y) share one
// evaluation. Destination points lie in the square of side 2·bound + 1, bound = max(cx2, cy2) − 1
// with the centres (width / 2, height / 2) truncated. A source point outside the source leaves its
// destination point as it was; destination points outside the destination are not drawn. With y
// growing downwards a positive angle turns the picture anticlockwise. Whole numbers from reals are
// rounded half to even; π is taken as 3.14159265359.

#include "imaging/cDIBSection.h"

namespace explorer {

void bmp_rotate(const imaging::cDIBSection& quelle, imaging::cDIBSection& ziel, double winkel);

}  // namespace explorer
