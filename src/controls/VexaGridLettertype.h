// The font of the grids and their input panels: their cell mark-up and their fixed frame
// positions are laid out in pixels for a narrow 11-pixel sans font, so they use one with
// those metrics (Liberation Sans, the metric twin of Arial) where it is installed.
#pragma once

#include <QFont>

// `basis` is returned unchanged when the font is not installed.
QFont VexaLettertype(const QFont& basis);
