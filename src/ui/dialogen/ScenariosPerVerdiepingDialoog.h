// "Scenario's per verdieping...": which floors may be on fire and how the fire affects the
// floors beside it; the dialog shows the scenarios it will add before the user agrees. The
// scenarios themselves are made by the model (model/ScenariosPerVerdieping.h).
#pragma once

#include "model/ScenariosPerVerdieping.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QListWidget;
class TGebouw;

class TScenariosPerVerdiepingDialoog : public QDialog {
    Q_OBJECT
public:
    // `bron` is the scenario whose persons the new ones take.
    TScenariosPerVerdiepingDialoog(const TGebouw& gebouw, int bron, QWidget* ouder = nullptr);

    TBrandkeuze Keuze() const;

    QListWidget* Verdiepingen() const { return m_verdiepingen; }
    QCheckBox* Boven() const { return m_boven; }
    QCheckBox* Onder() const { return m_onder; }
    QListWidget* Voorbeeld() const { return m_voorbeeld; }
    QDialogButtonBox* Knoppen() const { return m_knoppen; }

    // Shows the dialog; the choice when the user agreed, nothing when cancelled.
    static std::optional<TBrandkeuze> Vraag(QWidget* ouder, const TGebouw& gebouw, int bron);

private:
    void WerkVoorbeeldBij();

    const TGebouw& m_gebouw;
    QListWidget* m_verdiepingen = nullptr;
    QCheckBox* m_boven = nullptr;
    QCheckBox* m_onder = nullptr;
    QListWidget* m_voorbeeld = nullptr;
    QDialogButtonBox* m_knoppen = nullptr;
};
