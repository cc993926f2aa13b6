// Shortening a text to a width, as a list's cell shows it.
#pragma once

#include <QString>

class QFontMetricsF;

// The text whole when it fits into width pixels, measured as the toolkit
// lays it out (in fractions of a pixel); else with its middle left out and
// marked by an ellipsis, so that its start and its end stay in view. A path
// or a URL keeps its last segment (the file name) whole where that leaves a
// quarter of the width or more to its start. A width too narrow for both
// ends shows the start alone, and one too narrow for any character the
// ellipsis alone: what is left out is always marked. Cuts fall between
// characters as a reader sees them: never inside a UTF-16 pair (a
// character beyond U+FFFF), nor between a letter and its accents.
QString ElidedInTheMiddle(const QString& text, const QFontMetricsF& metrics, qreal width);
