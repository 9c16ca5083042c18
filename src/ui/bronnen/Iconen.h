// The program's own pictures for actions, groups and windows (SVG, compiled in).
#pragma once

#include <QIcon>
#include <QString>

// The icon of that name ("nieuw", "opslaan", "zelk", ...); an empty icon for an unknown name.
QIcon Icoon(const QString& naam);
