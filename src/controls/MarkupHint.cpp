/*
 * Shows a cell's mark-up in a frameless tooltip window. Toon parses the text, places the window
 * and starts the timer that ends in Verberg; paintEvent draws the lines parsed earlier. Text and
 * parsed form change together, so repainting or showing the same text again needs no new parse.
 */
#include "controls/MarkupHint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

namespace {
constexpr int HintRand = 3;
constexpr int ToonDuurMs = 15000;
} // namespace

TMarkupHint::TMarkupHint(QWidget* eigenaar)
    : QWidget(eigenaar, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPalette(QToolTip::palette());
    m_verbergTimer.setSingleShot(true);
    connect(&m_verbergTimer, &QTimer::timeout, this, &TMarkupHint::Verberg);
}

void TMarkupHint::Toon(const QPoint& globalePositie, const QString& markup) {
    if (markup.isEmpty()) {
        Verberg();
        return;
    }
    if (markup != m_tekst) {
        m_tekst = markup;
        m_markup = TMarkup::Parse(markup, palette());
    }
    const QSizeF grootte = m_markup.Grootte(font());
    // Rounded up so that no fraction of a pixel is cut off: a text 100.2 wide gives 101 + 6 = 107.
    // paintEvent takes the same border off again.
    QSize venster(qCeil(grootte.width()) + 2 * HintRand, qCeil(grootte.height()) + 2 * HintRand);
    QPoint positie = globalePositie + QPoint(2, 18);
    if (const QScreen* scherm = QGuiApplication::screenAt(globalePositie)) {
        const QRect vlak = scherm->availableGeometry();
        if (positie.x() + venster.width() > vlak.right())
            positie.setX(std::max(vlak.left(), vlak.right() - venster.width()));
        // Too low on the screen, the hint flips to 4 pixels above the point instead of sliding up
        // over it.
        if (positie.y() + venster.height() > vlak.bottom())
            positie.setY(std::max(vlak.top(), globalePositie.y() - venster.height() - 4));
    }
    setGeometry(QRect(positie, venster));
    show();
    raise();
    update();
    // Starting a running timer restarts it, so every Toon gives the full time.
    m_verbergTimer.start(ToonDuurMs);
}

void TMarkupHint::Verberg() {
    m_verbergTimer.stop();
    hide();
}

void TMarkupHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    m_markup.Teken(painter, QRectF(rect()).adjusted(HintRand, HintRand, -HintRand, -HintRand),
                   font(), palette().color(QPalette::ToolTipText));
}
