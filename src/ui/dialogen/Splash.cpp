/*
 * Builds a frameless splash window with a fixed pixel layout and drives its progress bar from a
 * timer. The constructor prepares the widgets and sets the interval; Toon fills in the version,
 * shows the window and starts the timer. Each timeout runs Tik, which raises m_delen and copies it
 * to the bar. Sluit shortens the interval and processes events itself, so it blocks its caller
 * until the bar is full.
 */
#include "ui/dialogen/Splash.h"

#include "ui/bronnen/Afbeeldingen.h"
#include "ui/bronnen/Versie.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace {

constexpr int Breedte = 499;
constexpr int Hoogte = 326;
const char* const Kleur = "#0068ae"; // red 0, green 104, blue 174

QFont Lettertype(int pixels) {
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPixelSize(pixels);
    lettertype.setBold(true);
    return lettertype;
}

} // namespace

TfrmGLSplash::TfrmGLSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(Breedte, Hoogte);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* achtergrond = new QLabel(this);
    achtergrond->setGeometry(0, 0, Breedte, Hoogte);
    achtergrond->setPixmap(SplashAfbeelding(QSize(Breedte, Hoogte)));

    const QString kleur = QStringLiteral("color: %1;").arg(QLatin1String(Kleur));
    m_titel = new QLabel(QLatin1String(ProductNaam), this);
    m_titel->setFont(Lettertype(32));
    m_titel->setStyleSheet(kleur);
    m_titel->move(187, 152);
    m_titel->adjustSize();
    m_versie = new QLabel(this);
    m_versie->setFont(Lettertype(21));
    m_versie->setStyleSheet(kleur);
    m_versie->move(187, 198);

    m_balk = new QProgressBar(this);
    m_balk->setGeometry(187, 284, 294, 14);
    m_balk->setRange(0, 100);
    m_balk->setValue(0);
    m_balk->setTextVisible(false);
    m_balk->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid %1; background: white; }"
                                         "QProgressBar::chunk { background: %1; }")
                              .arg(QLatin1String(Kleur)));

    m_timer.setInterval(460);
    connect(&m_timer, &QTimer::timeout, this, &TfrmGLSplash::Tik);
}

void TfrmGLSplash::Toon() {
    m_start.start();
    m_versie->setText(QStringLiteral("Versie ") + QLatin1String(VersieTekst));
    m_versie->adjustSize();
    // On a 1920 by 1080 screen at the origin, the centre (959, 539) minus (249, 163) puts the top
    // left corner at (710, 376).
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->geometry().center() - QPoint(Breedte / 2, Hoogte / 2));
    show();
    repaint();
    QCoreApplication::processEvents();
    m_timer.start();
}

// m_delen stops at 100 and does not wrap. Once full, the bar goes to 0 and back to 100 within the
// same tick, so it reads 100 between ticks.
void TfrmGLSplash::Tik() {
    if (m_balk->value() == 100)
        m_balk->setValue(0);
    m_delen = qMin(100, m_delen + 1);
    m_balk->setValue(m_delen);
}

int TfrmGLSplash::Percentage() const {
    return m_balk->value();
}

void TfrmGLSplash::Sluit() {
    m_timer.setInterval(1);
    // The loop below waits for events: without a running timer nothing would advance the bar.
    if (!m_timer.isActive())
        m_timer.start();
    // Input waits until the splash is gone; only the timer and painting run meanwhile.
    while (m_balk->value() < 100)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    m_timer.stop();
    hide();
}
