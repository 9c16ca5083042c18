/*
 * Shows a small modal information window. The constructor builds everything once: a white framed
 * panel with an emblem box on the left and text lines on the right, and under it a bar whose
 * button closes the window. Child widgets are made without a parent and become owned by the window
 * as they enter its layouts.
 */
#include "ui/dialogen/About.h"

#include "ui/bronnen/Afbeeldingen.h"
#include "ui/bronnen/Versie.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sized in pixels rather than points, so the text keeps its proportion to the window, whose size
// is fixed in pixels too.
QFont Lettertype(int pixels, bool vet = false) {
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPixelSize(pixels);
    lettertype.setBold(vet);
    return lettertype;
}

} // namespace

// CustomizeWindowHint switches off the default title bar buttons, so only the title and the close
// button asked for here remain.
TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(491, 313);
    // Children inherit this font unless they set their own, as the product and version labels do.
    setFont(Lettertype(11));

    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(6, 6, 8, 6);
    buiten->setSpacing(0);

    // The white main panel with a grey border and a soft shadow.
    auto* hoofd = new QFrame;
    hoofd->setObjectName(QStringLiteral("HoofdPaneel"));
    // The selector names this one frame. A bare rule would cascade to the labels inside it and
    // give them a border too.
    hoofd->setStyleSheet(
        QStringLiteral("#HoofdPaneel { background: white; border: 1px solid #a0a0a0; }"));
    auto* schaduw = new QGraphicsDropShadowEffect(hoofd);
    schaduw->setBlurRadius(8);
    schaduw->setOffset(2, 2);
    schaduw->setColor(QColor(0, 0, 0, 90));
    hoofd->setGraphicsEffect(schaduw);
    buiten->addWidget(hoofd, 1);

    auto* inhoud = new QHBoxLayout(hoofd);
    inhoud->setContentsMargins(10, 10, 10, 10);
    inhoud->setSpacing(14);

    auto* embleemPaneel = new QFrame;
    embleemPaneel->setObjectName(QStringLiteral("EmbleemPaneel"));
    embleemPaneel->setFixedWidth(106);
    embleemPaneel->setStyleSheet(QStringLiteral(
        "#EmbleemPaneel { border: 1px solid #c8ced6; border-radius: 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fb, stop:1 #d9e3ef); }"));
    auto* embleemIndeling = new QVBoxLayout(embleemPaneel);
    auto* embleem = new QLabel;
    embleem->setPixmap(EmbleemAfbeelding(QSize(83, 81)));
    embleem->setFixedSize(83, 81);
    embleemIndeling->addWidget(embleem, 0, Qt::AlignHCenter | Qt::AlignTop);
    embleemIndeling->addStretch(1);
    inhoud->addWidget(embleemPaneel);

    auto* informatie = new QVBoxLayout;
    informatie->setSpacing(4);
    m_product = new QLabel(QLatin1String(ProductNaam));
    m_product->setFont(Lettertype(13, true));
    m_versie = new QLabel(QLatin1String(VersieTekst));
    m_versie->setFont(Lettertype(11, true));
    informatie->addWidget(m_product);
    informatie->addWidget(m_versie);
    informatie->addSpacing(12);
    const char* regels[] = {
        "Opvang- en doorstroomcapaciteit van trappenhuizen",
        "en ontruimingsberekening per brandscenario.",
        "",
        "Rekenmethoden: NEN 6089 + C1:2012 en",
        "Besluit bouwwerken leefomgeving, art. 4.81.",
        "",
        "Vexa - brandveiligheidsadvies",
    };
    for (const char* regel : regels) {
        auto* label = new QLabel(QString::fromUtf8(regel));
        label->setWordWrap(true);
        informatie->addWidget(label);
    }
    informatie->addStretch(1);
    // The labels were added while this layout had no widget yet; joining the panel's layout here
    // is what gives them their parent.
    inhoud->addLayout(informatie, 1);

    // The bottom bar with the OK button on the right.
    auto* balk = new QWidget;
    balk->setFixedHeight(30);
    auto* balkIndeling = new QHBoxLayout(balk);
    balkIndeling->setContentsMargins(0, 4, 0, 0);
    balkIndeling->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setFixedSize(69, 22);
    // Enter presses this button; Escape and the close button end the dialog through reject
    // instead.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    balkIndeling->addWidget(m_ok);
    buiten->addWidget(balk);
}

void ToonAbout(QWidget* eigenaar) {
    TfrmAbout venster(eigenaar);
    venster.exec();
}
