// Remembering a window's place per user: its normal (not maximised) bounds and whether it was
// maximised, stored under the organisation "Vexa" with the values Left, Top, Right, Bottom and
// Maximized. A window that would come back off the desktop is centred instead.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The settings group of a window: its class name, and "#" with a qualifier when one is given.
QString FormPositieSleutel(const QString& klasse, const QString& kwalificatie = {});

// Writes the five values; does nothing for a null window.
void SaveFormPos(const QWidget* venster, const QString& klasse, const QString& kwalificatie = {});
// Applies the stored place and returns true; without one the window is centred and the result
// is false.
bool RestoreFormPos(QWidget* venster, const QString& klasse, const QString& kwalificatie = {});

// The visibility rule: a window stays where it is when at least 150 pixels of it remain within
// the desktop horizontally and below its top, and its top edge is not above the desktop.
bool IsZichtbaarOpBureaublad(const QRect& venster, const QRect& bureaublad);
// The top-left corner that centres a window of that size on a screen of that size (integer
// halves).
QPoint GecentreerdePositie(const QSize& venster, const QSize& scherm);
