// The colours and the letter the graphs share, so that the course graph, the building section
// and their legends say the same thing in the same colour.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

// Liberation Sans (the metric twin of Arial, as in the report) at a size in pixels of the
// picture, so that a picture scales as a whole onto any device.
QFont GrafiekLetter(int pixels);

// The strong colour of a threat status ("Bedreigd" red, "Beïnvloed" orange), as in the grid.
QColor StatusKleur(std::uint8_t status);
// The light fill of a verdict: passes green, fails red, not assessed grey.
QColor OordeelVulling(std::uint8_t voldoet);
