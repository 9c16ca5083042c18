// The calculation behind the results view: the scenario of the selected tab is simulated
// and assessed, keeping the number of steps and the few series per stairwell that its course
// graph shows (TVerloop), never every step. A refused calculation leaves the scenario
// without results; a long one runs while a progress window shows.
#pragma once

#include "calc/Rekenhart.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class TGebouw;
class TProject;
class TScenario;

// Simulates and assesses the scenario. Returns the message of a refused calculation (the
// scenario then has no results at all), nothing when it succeeded. `venster` is the window a
// progress window belongs to; with null a long calculation simply runs.
std::optional<QString> BerekenResultaten(TGebouw& gebouw, TScenario& scenario, QWidget* venster);

// Above this Rekenomvang the calculation runs beside a progress window.
constexpr long long RekenomvangMetVoortgang = 20'000'000;

// Simulates every scenario of a confirmed project, keeping what the graphs show; returns the
// messages of the scenarios that could not be simulated (their results stay as far as they
// got). A report's worker calls it on a copy of the project.
QStringList ScenariosDoorrekenen(TProject& project);
