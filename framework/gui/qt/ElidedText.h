// Shortening a text to a width, as a list's cell shows it.
#pragma once

#include <QString>

class QFontMetrics;

// The text whole when it fits into width pixels; else with its middle left
// out and marked by an ellipsis, so that its start and its end stay in
// view. A path or a URL keeps its last segment (the file name) whole where
// that leaves a quarter of the width or more to its start.
QString ElidedInTheMiddle(const QString& text, const QFontMetrics& metrics, int width);
