/*
 * Turns the contents of a help file, a flat run of HTML-like tags, into a tree of titles and
 * pages. LeesInhoudsopgave converts the bytes to text and walks the tags once, collecting an item
 * from the parameters of an object and adding it to the innermost open list when the object
 * closes. Attribuut finds the values in a tag and passes them through VertaalEntiteiten, so the
 * tree holds plain text.
 */
#include "help/Inhoudsopgave.h"

#include "model/Ansi.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct TTag {
    QString naam; // lower case, "/ul" for a closing tag
    QString attributen;
};

// The value of the first attribute with this name, in any letter case; empty when there is none.
QString Attribuut(const QString& attributen, const QString& naam) {
    static const QRegularExpression patroon(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    for (auto treffer = patroon.globalMatch(attributen); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        if (m.captured(1).compare(naam, Qt::CaseInsensitive) == 0) {
            // Groups 2 to 4 are the double-quoted, single-quoted and bare forms, of which one
            // takes part in a match. Testing the start rather than the text lets an empty value
            // such as name="" count as found.
            for (int i = 2; i <= 4; ++i)
                if (m.capturedStart(i) >= 0)
                    return VertaalEntiteiten(m.captured(i));
            return {};
        }
    }
    return {};
}

} // namespace

QString VertaalEntiteiten(const QString& tekst) {
    static const QHash<QString, QChar> namen{
        {QStringLiteral("amp"), QChar('&')},     {QStringLiteral("lt"), QChar('<')},
        {QStringLiteral("gt"), QChar('>')},      {QStringLiteral("quot"), QChar('"')},
        {QStringLiteral("apos"), QChar('\'')},   {QStringLiteral("nbsp"), QChar(0xA0)},
        {QStringLiteral("euml"), QChar(0xEB)},   {QStringLiteral("iuml"), QChar(0xEF)},
        {QStringLiteral("ouml"), QChar(0xF6)},   {QStringLiteral("uuml"), QChar(0xFC)},
        {QStringLiteral("auml"), QChar(0xE4)},   {QStringLiteral("eacute"), QChar(0xE9)},
        {QStringLiteral("egrave"), QChar(0xE8)}, {QStringLiteral("aacute"), QChar(0xE1)},
        {QStringLiteral("oacute"), QChar(0xF3)}, {QStringLiteral("Euml"), QChar(0xCB)},
        {QStringLiteral("ge"), QChar(0x2265)},   {QStringLiteral("le"), QChar(0x2264)},
        {QStringLiteral("deg"), QChar(0xB0)},    {QStringLiteral("sup2"), QChar(0xB2)},
    };
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const qsizetype einde =
            tekst[i] == QLatin1Char('&') ? tekst.indexOf(QLatin1Char(';'), i) : -1;
        // There must be something between "&" and ";", and at most nine characters, so that a
        // loose ampersand does not swallow text up to some distant semicolon. For "&euml;" at 0,
        // `einde` is 5 and the name is "euml".
        if (einde > i + 1 && einde - i <= 10) {
            const QString naam = tekst.mid(i + 1, einde - i - 1);
            bool ok = false;
            uint code = 0;
            if (naam.startsWith(QLatin1String("#x")) || naam.startsWith(QLatin1String("#X")))
                code = naam.mid(2).toUInt(&ok, 16);
            else if (naam.startsWith(QLatin1Char('#')))
                code = naam.mid(1).toUInt(&ok, 10);
            // Zero and numbers beyond the Unicode range are refused and stay in the text as
            // written. fromUcs4 is used because a code above 0xFFFF needs two QChars.
            if (ok && code > 0 && code <= 0x10FFFF) {
                uit += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                // The loop's own step then passes the semicolon. The result is not scanned again,
                // so "&amp;lt;" becomes "&lt;" and not "<".
                i = einde;
                continue;
            }
            // Letter case counts here, as "Euml" and "euml" are different letters; an unknown name
            // is copied unchanged.
            if (const auto gevonden = namen.constFind(naam); gevonden != namen.constEnd()) {
                uit += *gevonden;
                i = einde;
                continue;
            }
        }
        uit += tekst[i];
    }
    return uit;
}

std::vector<TInhoudItem> LeesInhoudsopgave(const QByteArray& sitemap) {
    const QString tekst = QString::fromStdString(AnsiNaarUtf8(sitemap.toStdString()));
    static const QRegularExpression tagPatroon(QStringLiteral(R"(<\s*(/?[A-Za-z]+)([^>]*)>)"));

    std::vector<TInhoudItem> wortel;
    // The lists being filled, innermost last. A nested list belongs to the item before it.
    std::vector<std::vector<TInhoudItem>*> lijsten;
    bool inObject = false;
    bool isSitemap = false;
    TInhoudItem item;

    for (auto treffer = tagPatroon.globalMatch(tekst); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        const QString naam = m.captured(1).toLower();
        const QString attributen = m.captured(2);
        if (naam == QLatin1String("ul")) {
            // For item A, a nested list with B, then C, B becomes a child of A and C stands beside
            // A. A list opened before any item repeats the current one, so that its closing tag
            // still has an entry to remove. The pointers stay valid because only the innermost
            // list grows: the item whose Kinderen it is does not move meanwhile.
            if (lijsten.empty())
                lijsten.push_back(&wortel);
            else if (!lijsten.back()->empty())
                lijsten.push_back(&lijsten.back()->back().Kinderen);
            else
                lijsten.push_back(lijsten.back());
        } else if (naam == QLatin1String("/ul")) {
            // A closing tag too many is ignored.
            if (!lijsten.empty())
                lijsten.pop_back();
        } else if (naam == QLatin1String("object")) {
            inObject = true;
            // Objects of another type are read in the same way but not added when they close.
            isSitemap = Attribuut(attributen, QStringLiteral("type"))
                            .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
            item = TInhoudItem{};
        } else if (naam == QLatin1String("param") && inObject) {
            // The first Name that is not empty is kept as the title, while a later Local replaces
            // an earlier one.
            const QString param = Attribuut(attributen, QStringLiteral("name"));
            if (param.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
                item.Naam.isEmpty())
                item.Naam = Attribuut(attributen, QStringLiteral("value"));
            else if (param.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                item.Pagina = Attribuut(attributen, QStringLiteral("value"));
        } else if (naam == QLatin1String("/object")) {
            // An object outside every list is dropped, and so is one whose closing tag never
            // comes.
            if (inObject && isSitemap && !lijsten.empty())
                lijsten.back()->push_back(std::move(item));
            inObject = false;
            item = TInhoudItem{};
        }
    }
    return wortel;
}
