/*
 * Runs the import of a building from an IFC file, from the question about unsaved work to the
 * filled window. A child process reads the file, Lees turns its JSON answer into a TIfcGelezen,
 * and the review dialog lets the user confirm it or have the file read again with other storeys.
 * The open project stays in place until a new one has been filled without an exception. The file
 * dialog and the review are called through two replaceable functions that live as long as the
 * program.
 */
#include "ui/venster/IfcImport.h"

#include "ifc/IfcVoorstel.h"
#include "model/Project.h"
#include "ui/dialogen/IfcBeoordeling.h"
#include "ui/dialogen/IfcKindproces.h"
#include "ui/document/ProjectDocument.h"
#include "ui/venster/MainWindow.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The static is made on first use and returned by reference, so SetBestandKeuze can assign to it
// and VoerUit calls whatever was assigned last.
TIfcImport::TBestandKeuze& BestandKeuze() {
    static TIfcImport::TBestandKeuze keuze = [](QWidget* eigenaar) {
        return QFileDialog::getOpenFileName(eigenaar, QStringLiteral("Importeren uit IFC"), QString(),
                                            QStringLiteral("IFC-bestanden (*.ifc *.IFC);;Alle bestanden (*)"));
    };
    return keuze;
}

TIfcImport::TBeoordelen& Beoordelen() {
    static TIfcImport::TBeoordelen beoordelen = [](TIfcBeoordeling& beoordeling) {
        return beoordeling.exec() == QDialog::Accepted;
    };
    return beoordelen;
}

void ToonFout(TfrmMain& venster, const QString& tekst) {
    venster.ToonBericht({berichticoon::Fout, QStringLiteral("Importeren uit IFC"), tekst, {}, -1, 0, 0, -1});
}

// Reads the file in the child process and its answer; false, having said why, when either fails.
bool Lees(TfrmMain& venster, QWidget* eigenaar, const QString& pad, const QStringList& verdiepingen, TIfcGelezen& gelezen) {
    const TIfcUitkomst uitkomst = TIfcKindproces::Lees(eigenaar, pad, verdiepingen);
    if (!uitkomst.gelukt) {
        // A failure without an error text ends the import silently; a message box would have
        // nothing to say.
        if (!uitkomst.fout.isEmpty())
            ToonFout(venster, uitkomst.fout);
        return false;
    }
    QString fout;
    if (!LeesIfcVoorstelJson(uitkomst.json, gelezen, fout)) {
        ToonFout(venster, fout);
        return false;
    }
    // An answer can be well formed and still hold no storeys, and no building can be made of that.
    if (gelezen.model.bouwlagen.empty()) {
        ToonFout(venster, QStringLiteral("Het IFC-bestand %1 heeft geen bouwlagen (IfcBuildingStorey); er is geen gebouw "
                                         "uit te maken.")
                              .arg(QFileInfo(pad).fileName()));
        return false;
    }
    return true;
}

} // namespace

void TIfcImport::SetBestandKeuze(TBestandKeuze keuze) { BestandKeuze() = std::move(keuze); }
void TIfcImport::SetBeoordelen(TBeoordelen beoordelen) {
    // An empty function restores the dialog itself, because calling an empty std::function would
    // throw.
    Beoordelen() = beoordelen ? std::move(beoordelen) : [](TIfcBeoordeling& b) { return b.exec() == QDialog::Accepted; };
}

void TIfcImport::VoerUit(TfrmMain& venster) {
    if (venster.Document().IsGewijzigd() && venster.AskSaveFirst() == -1)
        return;
    const QString pad = BestandKeuze()(&venster);
    if (pad.isEmpty())
        return;
    TIfcGelezen gelezen;
    if (!Lees(venster, &venster, pad, {}, gelezen))
        return;
    // The callback refers to the review that is still being constructed here, so it may run only
    // after the constructor is done. It passes the review as owner, so a second read belongs to
    // that dialog and not to the main window.
    TIfcBeoordeling beoordeling(
        gelezen,
        [&venster, &pad, &beoordeling](const QStringList& verdiepingen, TIfcGelezen& opnieuw) {
            return Lees(venster, &beoordeling, pad, verdiepingen, opnieuw);
        },
        &venster);
    if (!Beoordelen()(beoordeling))
        return;
    // Filled apart from the document: when this throws, the user sees the text of the exception
    // and keeps the open project.
    auto project = std::make_unique<TProject>();
    try {
        VulProjectUitIfcVoorstel(*project, beoordeling.Gelezen().model, beoordeling.Gelezen().voorstel,
                                 beoordeling.RekenMethode());
    } catch (const std::exception& e) {
        ToonFout(venster, QString::fromStdString(e.what()));
        return;
    }
    // NieuwProject comes first, because the marks for missing values are set on
    // document.Project(), which must be the imported project by then. NieuwProject also ends on
    // the project data, so the building definition is opened last.
    venster.NieuwProject(std::move(project));
    TProjectDocument& document = venster.Document();
    document.IfcMarkeringen().Zet(document.Project(), OntbrekendeWaarden(beoordeling.Gelezen().voorstel));
    document.Meld(TWijziging::Definities);
    venster.OpenGroep(TGroep::Gebouwdefinitie);
}
