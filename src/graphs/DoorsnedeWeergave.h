// The building section in the window: cells scroll, the stairwell names and floor names stay
// in view, the column of the stairwell whose course shows is outlined, and a click on a column
// chooses that stairwell. Paints only what is visible, so 100 by 100 scrolls smoothly.
#pragma once

#include "graphs/Doorsnede.h"

#include <QAbstractScrollArea>

#include <optional>

class TDoorsnedeWeergave : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TDoorsnedeWeergave(QWidget* parent = nullptr);

    void ToonDoorsnede(TDoorsnedeGegevens gegevens);
    // No section: the text says why.
    void ToonMelding(const QString& melding);
    void KiesTrappenhuis(int trappenhuis);
    int GekozenTrappenhuis() const { return m_gekozen; }
    const std::optional<TDoorsnede>& Doorsnede() const { return m_doorsnede; }
    // The stairwell under a point of the viewport; -1 for none.
    int TrappenhuisOp(const QPoint& punt) const;
    // Scrolls the chosen column into view.
    void MaakGekozenZichtbaar();

    QSize sizeHint() const override;

signals:
    void TrappenhuisGeklikt(int trappenhuis);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void WerkSchuifbalkenBij();

    std::optional<TDoorsnede> m_doorsnede;
    QString m_melding;
    int m_gekozen = -1;
};
