// The help window: the table of contents of the help file beside the page it points to.
// Pages, pictures and style sheets all come from the help file itself.
#pragma once

#include "help/ChmBestand.h"

#include <QMainWindow>
#include <QTextBrowser>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
struct TInhoudItem;

// A text browser whose "chm:" addresses are read from a help file.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent = nullptr);
    void SetBestand(const TChmBestand* bestand) { m_bestand = bestand; }
    QVariant loadResource(int type, const QUrl& adres) override;

private:
    const TChmBestand* m_bestand = nullptr;
};

class THelpVenster : public QMainWindow {
    Q_OBJECT
public:
    explicit THelpVenster(QWidget* parent = nullptr);

    // False when the file cannot be opened; the window then shows nothing.
    bool OpenBestand(const QString& pad);
    const QString& Bestand() const { return m_pad; }
    // Shows a page of the file ("0012.htm"); false when the file does not hold it.
    bool ToonPagina(const QString& pagina);
    // The start page of the file with the contents in view.
    void ToonInhoud();

    QString HuidigePagina() const;
    QTreeWidget* Inhoud() const { return m_inhoud; }
    THelpBrowser* Browser() const { return m_browser; }

    static QUrl Adres(const QString& pagina);

private:
    void VulInhoud(const std::vector<TInhoudItem>& items, QTreeWidgetItem* ouder);
    void OpLinkGeklikt(const QUrl& adres);
    void MarkeerInInhoud(const QString& pagina);

    std::unique_ptr<TChmBestand> m_chm;
    QString m_pad;
    QTreeWidget* m_inhoud;
    THelpBrowser* m_browser;
};
