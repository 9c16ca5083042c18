// The graphs appendix of the report: per scenario the building section, split over pages as
// needed, and the course graph of every stairwell, recorded as vector pictures for the
// report's pages. The
// report may be built on a worker thread; the charts are drawn on the GUI thread, which the
// window keeps serving events meanwhile.
#pragma once

#include "report/RapportBijlage.h"

class TProject;

class TGrafiekBijlage : public IRapportBijlage {
public:
    // The project's scenarios must have been calculated with their course kept
    // (TTijdstapDetail::Verloop or Volledig); a stairwell without course gets a note instead.
    explicit TGrafiekBijlage(const TProject& project) : m_project(project) {}

    void Figuren(int scenario, double breedteCm, double hoogteCm,
                 const std::function<void(const TRapportFiguur&)>& figuur) override;

    // Picture pixels per centimetre on paper: a letter of 11 pixels prints at about 7 points,
    // the size of the report's own tables.
    static constexpr double PixelsPerCm = 800.0 / 18.0;

private:
    const TProject& m_project;
};
