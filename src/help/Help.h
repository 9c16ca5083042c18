// The program's help: the compiled help file Zelk.chm beside the program, opened at its table
// of contents or at the page of a context number, in the program's own help window.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class THelpVenster;

// The page of a context number: at least four digits, zero-padded, with ".htm"
// (12 -> "0012.htm", 12345 -> "12345.htm").
QString HelpPaginaNaam(int context);
// The same page as a topic of a file: "<file>::/0012.htm".
QString HelpOnderwerp(const QString& bestand, int context);

// What a help command of the application comes down to.
enum class THelpActie { Niets, Inhoud, Onderwerp, SluitAlles };
struct THelpVerzoek {
    THelpActie Actie = THelpActie::Niets;
    QString Pagina; // for Onderwerp
};
namespace helpopdracht {
constexpr int Inhoud = 0;  // the contents
constexpr int Context = 1; // the topic of a context number; 0 means the contents
constexpr int Stoppen = 2; // close every help window
constexpr int Index = 3;   // treated as the contents
} // namespace helpopdracht
THelpVerzoek VertaalHelpOpdracht(int opdracht, int data);

class THelp {
public:
    // The help file of the running program (see HelpBestandVoor), unless another file was set.
    static QString HelpBestand();
    // The help file of the program at `programma` (its full path): the first that exists of
    // Zelk.chm beside it, the program's own name with ".chm" beside it, and Zelk.chm in the
    // shared folder of an installed program (share/zelk beside bin/). A build tree keeps its
    // own help file even where an installed Zelk exists; when none exists, a missing file is
    // reported beside the program.
    static QString HelpBestandVoor(const QString& programma);
    static void SetHelpBestand(const QString& pad);

    // Carries out a help command; every command counts as handled.
    static void Voer(QWidget* eigenaar, int opdracht, int data);
    static void ToonInhoud(QWidget* eigenaar);
    static void ToonContext(QWidget* eigenaar, int context);
    static void SluitAlles();

    // The open help window, or null.
    static THelpVenster* Venster();
    // How a missing or unreadable help file is told to the user (a warning box by default;
    // an empty handler puts the warning box back).
    static void SetMelding(std::function<void(QWidget* eigenaar, const QString& tekst)> melding);
};
