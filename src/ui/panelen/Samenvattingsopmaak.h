// The look the results summary and its occupancy tables share: bold headings over the tables
// and quiet notes under them.
#pragma once

class QLabel;
class QString;

QLabel* MaakKop(const QString& tekst);
QLabel* MaakVoetnoot(const QString& tekst);
