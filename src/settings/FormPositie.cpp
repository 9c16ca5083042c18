#include "settings/FormPositie.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

constexpr int Marge = 150;

// Every window position of the program lives in one per-user store of the organisation.
QSettings Opslag() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexa"));
}

QRect Bureaublad() {
    QRect totaal;
    for (const QScreen* scherm : QGuiApplication::screens())
        totaal = totaal.united(scherm->geometry());
    return totaal;
}

void Centreer(QWidget* venster) {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QSize schermGrootte = scherm ? scherm->geometry().size() : QSize(1024, 768);
    venster->move(GecentreerdePositie(venster->frameGeometry().size(), schermGrootte));
}

} // namespace

QString FormPositieSleutel(const QString& klasse, const QString& kwalificatie) {
    return kwalificatie.isEmpty() ? klasse : klasse + QLatin1Char('#') + kwalificatie;
}

bool IsZichtbaarOpBureaublad(const QRect& venster, const QRect& bureaublad) {
    const int rechts = venster.x() + venster.width();
    const int onderGrens = bureaublad.y() + bureaublad.height();
    const int rechtsGrens = bureaublad.x() + bureaublad.width();
    return rechts - Marge >= bureaublad.x() && venster.x() + Marge <= rechtsGrens &&
           venster.y() + Marge <= onderGrens && venster.y() >= bureaublad.y();
}

QPoint GecentreerdePositie(const QSize& venster, const QSize& scherm) {
    return {scherm.width() / 2 - venster.width() / 2, scherm.height() / 2 - venster.height() / 2};
}

void SaveFormPos(const QWidget* venster, const QString& klasse, const QString& kwalificatie) {
    if (!venster)
        return;
    // The normal bounds, so that a maximised window returns to them next time. Like
    // RestoreFormPos, this is the client area without the window manager's frame.
    const QRect normaal = venster->isMaximized() ? venster->normalGeometry() : venster->geometry();
    QSettings opslag = Opslag();
    opslag.beginGroup(FormPositieSleutel(klasse, kwalificatie));
    opslag.setValue(QStringLiteral("Left"), normaal.x());
    opslag.setValue(QStringLiteral("Top"), normaal.y());
    opslag.setValue(QStringLiteral("Right"), normaal.x() + normaal.width());
    opslag.setValue(QStringLiteral("Bottom"), normaal.y() + normaal.height());
    opslag.setValue(QStringLiteral("Maximized"), venster->isMaximized() ? 1 : 0);
    opslag.endGroup();
    opslag.sync();
}

bool RestoreFormPos(QWidget* venster, const QString& klasse, const QString& kwalificatie) {
    if (!venster)
        return false;
    QSettings opslag = Opslag();
    opslag.beginGroup(FormPositieSleutel(klasse, kwalificatie));
    if (!opslag.contains(QStringLiteral("Left"))) {
        Centreer(venster);
        return false;
    }
    const int links = opslag.value(QStringLiteral("Left")).toInt();
    const int boven = opslag.value(QStringLiteral("Top")).toInt();
    const int breedte = opslag.value(QStringLiteral("Right")).toInt() - links;
    const int hoogte = opslag.value(QStringLiteral("Bottom")).toInt() - boven;
    const bool gemaximaliseerd = opslag.value(QStringLiteral("Maximized")).toInt() != 0;
    // The same rectangle that was saved: the client area, without the frame. move() would
    // place the frame there, and the window would creep by the frame on every reopen.
    if (breedte > 0 && hoogte > 0)
        venster->setGeometry(links, boven, breedte, hoogte);
    else
        venster->setGeometry(QRect(QPoint(links, boven), venster->size()));
    if (!IsZichtbaarOpBureaublad(QRect(links, boven, venster->width(), venster->height()),
                                 Bureaublad()))
        Centreer(venster);
    if (gemaximaliseerd)
        venster->setWindowState(venster->windowState() | Qt::WindowMaximized);
    return true;
}
