/*
 * Shows the pages of a compiled help file in a browser beside a tree of its contents. OpenBestand
 * has to succeed first: it opens the file, lends it to the browser and fills the tree, and until
 * then ToonPagina and ToonInhoud do nothing. A page is asked for as a "chm:" address; setting it
 * as the source makes the browser call loadResource, which reads the bytes from the file.
 * Afterwards MarkeerInInhoud selects the matching entry, while choosing an entry in the tree runs
 * the same path the other way round.
 */
#include "help/HelpVenster.h"

#include "help/Inhoudsopgave.h"

#include <QAction>
#include <QDesktopServices>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>

namespace {

constexpr const char* Schema = "chm";
constexpr int PaginaRol = Qt::UserRole;

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links are followed by the window, so that no address ever leaves the help file
    // unasked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& adres) {
    // Relative addresses are accepted too, since a page may name its pictures and style sheets
    // without a scheme. Without an opened file nothing is looked up.
    if (m_bestand && (adres.scheme() == QLatin1String(Schema) || adres.isRelative())) {
        if (const std::optional<QByteArray> data = m_bestand->Lees(adres.path()))
            return *data;
        // Only a missing page gets a readable substitute; a missing picture or style sheet falls
        // through to the empty result. The path is escaped because it becomes part of the HTML.
        if (type == QTextDocument::HtmlResource)
            return QStringLiteral("<html><body><p>De pagina %1 staat niet in het helpbestand.</p>"
                                  "</body></html>")
                .arg(adres.path().toHtmlEscaped());
    }
    return {};
}

THelpVenster::THelpVenster(QWidget* parent)
    : QMainWindow(parent), m_inhoud(new QTreeWidget), m_browser(new THelpBrowser) {
    setWindowTitle(QStringLiteral("Zelk Help"));
    // The window deletes itself when closed, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 650);

    m_inhoud->setHeaderHidden(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_inhoud);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});
    setCentralWidget(splitter);

    auto* balk = addToolBar(QStringLiteral("Navigatie"));
    balk->setMovable(false);
    // The contents follow every page shown, whichever way it came: QTextBrowser does not
    // announce a page it opened itself through setSource, backward or forward.
    QAction* terug = balk->addAction(QStringLiteral("Vorige"), this, [this] {
        m_browser->backward();
        MarkeerInInhoud(HuidigePagina());
    });
    terug->setShortcut(QKeySequence::Back);
    // Stays disabled until backwardAvailable reports that there is a page to go back to.
    terug->setEnabled(false);
    QAction* verder = balk->addAction(QStringLiteral("Volgende"), this, [this] {
        m_browser->forward();
        MarkeerInInhoud(HuidigePagina());
    });
    verder->setShortcut(QKeySequence::Forward);
    verder->setEnabled(false);
    QAction* start = balk->addAction(QStringLiteral("Begin"), this, &THelpVenster::ToonInhoud);
    start->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    QAction* sluiten = new QAction(this);
    sluiten->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(sluiten, &QAction::triggered, this, &QWidget::close);
    addAction(sluiten);
    connect(m_browser, &QTextBrowser::backwardAvailable, terug, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, verder, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &THelpVenster::OpLinkGeklikt);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl&) { MarkeerInInhoud(HuidigePagina()); });
    // The item is null when the selection disappears, and a heading has no page; both leave the
    // page as it is. Comparing with the current page avoids loading it again.
    connect(m_inhoud, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !item->data(0, PaginaRol).toString().isEmpty() &&
            item->data(0, PaginaRol).toString() != HuidigePagina())
            ToonPagina(item->data(0, PaginaRol).toString());
    });
}

// For "0012.htm#deel" the path comes from NormaliseerPad and the fragment becomes "deel"; without
// a "#" no fragment is set.
QUrl THelpVenster::Adres(const QString& pagina) {
    QUrl adres;
    adres.setScheme(QLatin1String(Schema));
    adres.setPath(TChmBestand::NormaliseerPad(pagina));
    const qsizetype anker = pagina.indexOf(QLatin1Char('#'));
    if (anker >= 0)
        adres.setFragment(pagina.mid(anker + 1));
    return adres;
}

bool THelpVenster::OpenBestand(const QString& pad) {
    // Opened in a local object first, so that a failure leaves the earlier file, tree and title as
    // they were.
    auto chm = std::make_unique<TChmBestand>();
    if (!chm->Open(pad))
        return false;
    m_pad = pad;
    // This destroys the previous file while the browser still points to it, so SetBestand must
    // follow before anything is loaded. The history is cleared because its addresses belong to the
    // previous file.
    m_chm = std::move(chm);
    m_browser->SetBestand(m_chm.get());
    m_browser->clearHistory();
    if (!m_chm->Titel().isEmpty())
        setWindowTitle(m_chm->Titel());
    m_inhoud->clear();
    if (!m_chm->Inhoudsbestand().isEmpty())
        if (const std::optional<QByteArray> sitemap = m_chm->Lees(m_chm->Inhoudsbestand()))
            VulInhoud(LeesInhoudsopgave(*sitemap), nullptr);
    m_inhoud->expandAll();
    return true;
}

// Adds the items in their given order, each with its children below it; a null `ouder` puts them
// at the top level of the tree.
void THelpVenster::VulInhoud(const std::vector<TInhoudItem>& items, QTreeWidgetItem* ouder) {
    for (const TInhoudItem& item : items) {
        auto* knoop = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(m_inhoud);
        knoop->setText(0, item.Naam);
        knoop->setData(0, PaginaRol, item.Pagina);
        VulInhoud(item.Kinderen, knoop);
    }
}

bool THelpVenster::ToonPagina(const QString& pagina) {
    if (!m_chm || !m_chm->Bevat(pagina))
        return false;
    m_browser->setSource(Adres(pagina), QTextDocument::HtmlResource);
    MarkeerInInhoud(HuidigePagina());
    return true;
}

void THelpVenster::ToonInhoud() {
    if (!m_chm)
        return;
    QString start = m_chm->Startpagina();
    // When the file names no usable start page, the first entry with a page is taken, going
    // through the tree from top to bottom with parents before their children. If no entry has one,
    // `start` keeps its old value.
    if (start.isEmpty() || !m_chm->Bevat(start)) {
        QTreeWidgetItemIterator it(m_inhoud);
        for (; *it; ++it)
            if (!(*it)->data(0, PaginaRol).toString().isEmpty()) {
                start = (*it)->data(0, PaginaRol).toString();
                break;
            }
    }
    ToonPagina(start);
    m_inhoud->setFocus();
}

QString THelpVenster::HuidigePagina() const {
    // "chm:/0012.htm#deel" gives "0012.htm": the leading slash goes and the fragment is no part of
    // the path. Empty while no page has been shown.
    return m_browser->source().path().mid(1);
}

void THelpVenster::OpLinkGeklikt(const QUrl& link) {
    // On "chm:/0012.htm" the link "0013.htm" becomes "chm:/0013.htm", and "#deel" keeps the path
    // and only adds a fragment, which is then scrolled to without loading the page again. Web
    // addresses go to the desktop's browser; links with another scheme are ignored.
    const QUrl adres = m_browser->source().resolved(link);
    if (adres.scheme() == QLatin1String(Schema)) {
        if (adres.path() == m_browser->source().path() && adres.hasFragment())
            m_browser->scrollToAnchor(adres.fragment());
        else
            m_browser->setSource(adres, QTextDocument::HtmlResource);
        MarkeerInInhoud(HuidigePagina());
    } else if (adres.scheme() == QLatin1String("http") ||
               adres.scheme() == QLatin1String("https")) {
        QDesktopServices::openUrl(adres);
    }
}

void THelpVenster::MarkeerInInhoud(const QString& pagina) {
    QTreeWidgetItemIterator it(m_inhoud);
    for (; *it; ++it) {
        // Both sides are normalised, so a different spelling of the same path still matches. The
        // first match wins when a page is listed twice; without a match the selection stays.
        if (TChmBestand::NormaliseerPad((*it)->data(0, PaginaRol).toString()) ==
            TChmBestand::NormaliseerPad(pagina)) {
            // setCurrentItem would otherwise trigger the handler that shows the chosen page; that
            // handler compares the paths as written, so an entry spelled differently would load
            // its page a second time.
            const QSignalBlocker stil(m_inhoud);
            m_inhoud->setCurrentItem(*it);
            m_inhoud->scrollToItem(*it);
            return;
        }
    }
}
