// The seam through which the report takes an appendix of pictures that it does not draw
// itself: the graphs need widgets (Qt Charts), which the report and its page engine must not
// link. Pictures come recorded (TVectorbeeld), so they stay vectors on paper, in the PDF and
// in the preview.
#pragma once

#include "printing/Vectorbeeld.h"

#include <QString>

#include <functional>
#include <memory>

// One picture of the appendix with its size on paper.
struct TRapportFiguur {
    // Printed above the picture; empty for a picture that carries its own title.
    QString bijschrift;
    std::shared_ptr<const TVectorbeeld> beeld;
    double breedteCm = 0.0;
    double hoogteCm = 0.0;
};

class IRapportBijlage {
public:
    virtual ~IRapportBijlage() = default;
    // Hands the pictures of scenario `scenario` to `figuur` one at a time, in their order, so
    // that only one is in memory; none is wider than breedteCm or higher than hoogteCm. May be
    // called from the thread that builds the report, which need not be the GUI thread.
    virtual void Figuren(int scenario, double breedteCm, double hoogteCm,
                         const std::function<void(const TRapportFiguur&)>& figuur) = 0;
};

// The title of the appendix section, after the last section of the report.
inline const char* const BijlageTitel = "BIJLAGE: VERLOOP PER TRAPPENHUIS";
