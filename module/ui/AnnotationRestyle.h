// Apply of the parameter dialog: the annotations already in the drawing take the new look.
#pragma once

// Every coordinate annotation of the working drawing takes the text height (and the gap
// between its texts and the text line that goes with that height), the style
// "坐标标注", the colour and the line weight; its text line gets the width of its longer text
// at that height (the upper one when both are as long), keeping its direction, or reading to
// the right when it had no length. Annotations that cannot be opened for write are left. The
// status bar's progress meter follows the work.
void restyleAllAnnotations(double textHeight, int colorIndex, int lineWeight);
