// The text styles that the annotations of a drawing draw with, made when a drawing is opened
// without them.
#pragma once

// Makes "坐标标注" when the working drawing holds a coordinate annotation and "标高标注" when it
// holds an elevation mark, each only when missing: as ensureTextStyle makes it, but without a
// fixed height, so that every annotation keeps drawing at its own height.
void makeMissingAnnotationStyles();
