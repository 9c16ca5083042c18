/*
 * Carries out help commands with a single help window for the whole program. Voer has
 * VertaalHelpOpdracht turn a command number into an action, and VensterVoor then finds or creates
 * the window that shows the page. The configured path, the window and the message handler live in
 * function-local statics, which the functions here share. A file that is missing or unreadable is
 * reported through the handler, and the request ends there.
 */
#include "help/Help.h"

#include "Bouwgegevens.h"
#include "help/HelpVenster.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace {

QString& IngesteldBestand() {
    static QString pad;
    return pad;
}

// The QPointer becomes null by itself when the window is deleted, for example together with the
// dialog that is its parent.
QPointer<THelpVenster>& OpenVenster() {
    static QPointer<THelpVenster> venster;
    return venster;
}

void StandaardMelding(QWidget* eigenaar, const QString& tekst) {
    QMessageBox::warning(eigenaar, QStringLiteral("Zelk"), tekst);
}

std::function<void(QWidget*, const QString&)>& Melding() {
    static std::function<void(QWidget*, const QString&)> melding = StandaardMelding;
    return melding;
}

// The window for the help file, created on first use. While a modal dialog is open the help
// window belongs to it, since a window of its own could not be used until the dialog closes.
THelpVenster* VensterVoor(QWidget* eigenaar) {
    const QString bestand = THelp::HelpBestand();
    QWidget* modaal = QApplication::activeModalWidget();
    THelpVenster* venster = OpenVenster();
    // The window is reused when it shows the same file and, while a modal dialog is open, is a
    // child of that dialog. Without a modal dialog its parent does not matter.
    if (venster &&
        (venster->Bestand() != bestand || (modaal && venster->parentWidget() != modaal))) {
        venster->close();
        venster = nullptr;
        OpenVenster() = nullptr;
    }
    if (!venster) {
        if (!QFileInfo::exists(bestand)) {
            Melding()(eigenaar, QStringLiteral("Het helpbestand %1 is niet gevonden. "
                                               "De help kan niet worden getoond.")
                                    .arg(QDir::toNativeSeparators(bestand)));
            return nullptr;
        }
        auto* nieuw = new THelpVenster(modaal);
        // A widget with a parent would otherwise be drawn inside the dialog; the flag makes it a
        // separate window that still belongs to the dialog.
        if (modaal)
            nieuw->setWindowFlag(Qt::Window);
        // The window is stored after its file has opened, so OpenVenster() never holds one that
        // failed to load.
        if (!nieuw->OpenBestand(bestand)) {
            delete nieuw;
            Melding()(eigenaar, QStringLiteral("Het helpbestand %1 kan niet worden gelezen. "
                                               "De help kan niet worden getoond.")
                                    .arg(QDir::toNativeSeparators(bestand)));
            return nullptr;
        }
        OpenVenster() = nieuw;
        venster = nieuw;
    }
    venster->show();
    venster->raise();
    venster->activateWindow();
    return venster;
}

} // namespace

QString HelpPaginaNaam(int context) {
    // Pads to four digits: 12 gives "0012.htm", and 12345 stays "12345.htm".
    return QString::asprintf("%4.4d.htm", context);
}

QString HelpOnderwerp(const QString& bestand, int context) {
    return bestand + QStringLiteral("::/") + HelpPaginaNaam(context);
}

// Context 0 means the contents. An unknown command also shows the contents when its data is 0, and
// otherwise does nothing.
THelpVerzoek VertaalHelpOpdracht(int opdracht, int data) {
    switch (opdracht) {
    case helpopdracht::Stoppen:
        return {THelpActie::SluitAlles, {}};
    case helpopdracht::Inhoud:
    case helpopdracht::Index:
        return {THelpActie::Inhoud, {}};
    case helpopdracht::Context:
        if (data == 0)
            return {THelpActie::Inhoud, {}};
        return {THelpActie::Onderwerp, HelpPaginaNaam(data)};
    default:
        return {data == 0 ? THelpActie::Inhoud : THelpActie::Niets, {}};
    }
}

QString THelp::HelpBestand() {
    // A configured path is used without testing that it exists, so a wrong one leads to a message
    // instead of a silent switch to another file.
    if (!IngesteldBestand().isEmpty())
        return IngesteldBestand();
    return HelpBestandVoor(QCoreApplication::applicationFilePath());
}

// The first candidate that exists wins: Zelk.chm beside the program, then a file with the
// program's own name, then the shared folder. If none exists, the first is returned so that the
// message can name a path.
QString THelp::HelpBestandVoor(const QString& programma) {
    const QFileInfo info(programma);
    const QDir map = info.absoluteDir();
    const QString naast = map.filePath(QStringLiteral("Zelk.chm"));
    const QString kandidaten[] = {
        naast,
        map.filePath(info.completeBaseName() + QStringLiteral(".chm")),
        QDir::cleanPath(map.filePath(QStringLiteral(ZELK_GEDEELDE_MAP_RELATIEF "/Zelk.chm"))),
    };
    for (const QString& kandidaat : kandidaten)
        if (QFileInfo::exists(kandidaat))
            return kandidaat;
    return naast;
}

void THelp::SetHelpBestand(const QString& pad) {
    IngesteldBestand() = pad;
}

void THelp::Voer(QWidget* eigenaar, int opdracht, int data) {
    const THelpVerzoek verzoek = VertaalHelpOpdracht(opdracht, data);
    switch (verzoek.Actie) {
    case THelpActie::SluitAlles:
        SluitAlles();
        break;
    case THelpActie::Inhoud:
        if (THelpVenster* venster = VensterVoor(eigenaar))
            venster->ToonInhoud();
        break;
    case THelpActie::Onderwerp:
        if (THelpVenster* venster = VensterVoor(eigenaar))
            if (!venster->ToonPagina(verzoek.Pagina))
                venster->ToonInhoud();
        break;
    case THelpActie::Niets:
        break;
    }
}

void THelp::ToonInhoud(QWidget* eigenaar) {
    Voer(eigenaar, helpopdracht::Context, 0);
}

void THelp::ToonContext(QWidget* eigenaar, int context) {
    Voer(eigenaar, helpopdracht::Context, context);
}

void THelp::SluitAlles() {
    if (OpenVenster())
        OpenVenster()->close();
    // Forgotten right away, so the next request builds a new window even if the closed one still
    // exists.
    OpenVenster() = nullptr;
}

// Null before the first window is made and after SluitAlles.
THelpVenster* THelp::Venster() {
    return OpenVenster();
}

void THelp::SetMelding(std::function<void(QWidget*, const QString&)> melding) {
    // Without a handler a missing help file would have nobody to tell it to; the warning box
    // comes back instead.
    Melding() = melding ? std::move(melding) : StandaardMelding;
}
