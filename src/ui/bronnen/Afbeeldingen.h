// The pictures of the splash and about windows, drawn by the program itself.
#pragma once

#include <QPixmap>
#include <QSize>

// The splash background: a stairwell with its flights on the left, white space on the right
// for the title, version and progress bar.
QPixmap SplashAfbeelding(const QSize& grootte);
// The emblem of the about window: the program's icon on a light ground.
QPixmap EmbleemAfbeelding(const QSize& grootte);
