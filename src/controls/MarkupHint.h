// A hint window that shows a mark-up text with the same renderer as the grid cells, so the
// value columns of a cell hint line up as the mark-up intends.
#pragma once

#include "controls/Markup.h"

#include <QTimer>
#include <QWidget>

class TMarkupHint : public QWidget {
    Q_OBJECT
public:
    explicit TMarkupHint(QWidget* eigenaar);

    // Shows the text with its top-left corner near the global position; an empty text hides.
    void Toon(const QPoint& globalePositie, const QString& markup);
    void Verberg();
    const QString& Tekst() const { return m_tekst; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_tekst;
    TMarkup m_markup;
    QTimer m_verbergTimer;
};
