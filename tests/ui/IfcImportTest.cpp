// Bestand > Importeren uit IFC...: the file read by zelk-cli-ifc in a child process, the
// review (ontbreekt first, colours, edits in place, the storeys and the method chosen), the new
// unsaved project made of it; a reader that crashes or hangs leaves the open project alone.
#include "TrapVerdGridVenster.h"

#include "ui/dialogen/IfcBeoordeling.h"
#include "ui/venster/IfcImport.h"
#include "ui/dialogen/IfcKindproces.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

// Only a build with IFC++ has the reader to run.
#ifdef ZELK_IFC_PROGRAMMA

namespace {

class IfcImportTest : public TrapVerdGridVenster {
protected:
    void SetUp() override {
        TrapVerdGridVenster::SetUp();
        TIfcKindproces::SetProgramma(QStringLiteral(ZELK_IFC_PROGRAMMA));
        TIfcImport::SetBestandKeuze([this](QWidget*) { return m_pad; });
    }
    void TearDown() override {
        TIfcKindproces::SetProgramma({});
        TIfcKindproces::SetTijdslimiet(120);
        TIfcImport::SetBeoordelen({});
        TrapVerdGridVenster::TearDown();
    }
    QAction* Actie() { return m_venster->findChild<QAction*>(QStringLiteral("actIfcImporteren")); }
    static QString Data(const char* naam) { return QStringLiteral(ZELK_TESTDATA_DIR "/ifc/") + QLatin1String(naam); }

    QString m_pad;
};

TEST_F(IfcImportTest, TheReviewedProposalBecomesANewUnsavedProject) {
    m_pad = Data("kantoor-ifc4-meter.ifc");
    bool getoond = false;
    TIfcImport::SetBeoordelen([&](TIfcBeoordeling& b) {
        getoond = true;
        // Foundation and roof unticked; one stairwell, its table sorted with "ontbreekt" first.
        EXPECT_EQ(b.Bouwlagen()->count(), 5);
        EXPECT_EQ(b.Bouwlagen()->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(b.Bouwlagen()->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(b.Trappenhuizen()->count(), 1);
        EXPECT_EQ(b.Trappenhuizen()->tabText(0), QStringLiteral("TH1 Trappenhuis noord"));
        QTableWidget* tabel = b.Tabel(0);
        EXPECT_EQ(tabel->item(0, TIfcBeoordeling::KolStatus)->text(), QStringLiteral("ontbreekt"));
        EXPECT_EQ(tabel->item(tabel->rowCount() - 1, TIfcBeoordeling::KolStatus)->text(), QStringLiteral("gevonden"));
        EXPECT_NE(tabel->item(0, 0)->background().color(), tabel->item(tabel->rowCount() - 1, 0)->background().color());
        // The door width of the second floor, missing, typed over.
        int rij = -1;
        for (int r = 0; r < tabel->rowCount(); ++r)
            if (tabel->item(r, TIfcBeoordeling::KolVerdieping)->text() == QStringLiteral("02 Tweede verdieping") &&
                tabel->item(r, TIfcBeoordeling::KolGegeven)->text() == QStringLiteral("Deurbreedte [m]"))
                rij = r;
        EXPECT_GE(rij, 0);
        if (rij < 0)
            return false;
        EXPECT_EQ(tabel->item(rij, TIfcBeoordeling::KolStatus)->text(), QStringLiteral("ontbreekt"));
        tabel->item(rij, TIfcBeoordeling::KolWaarde)->setText(QStringLiteral("1,15"));
        // The edit is marked and the row moves among the edited ones, at the end.
        EXPECT_EQ(tabel->item(tabel->rowCount() - 1, TIfcBeoordeling::KolStatus)->text(), QStringLiteral("aangepast"));
        return true;
    });
    Actie()->trigger();
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(m_berichten.empty()) << m_berichten.front().Tekst.toStdString();
    ASSERT_TRUE(Project().Bevestigd());
    EXPECT_EQ(Gebouw().AantalVerdiepingen(), 3);
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(0).Naam(), "TH1 Trappenhuis noord");
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 1.15);
    EXPECT_EQ(Definitie(0, 1).AantalTreden(), 18);
    EXPECT_EQ(Project().Projectgegevens().RekenMethode(), rekenmethode::Bbl);
    EXPECT_TRUE(m_venster->CurrentFileName().isEmpty());
    EXPECT_TRUE(m_venster->Document().IsGewijzigd()) << "a new project, not yet saved";
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
}

// The review opens no larger than the screen (the test platform's is 800x600), and its layout
// can be that small.
TEST_F(IfcImportTest, TheReviewFitsTheScreen) {
    m_pad = Data("kantoor-ifc4-meter.ifc");
    bool getoond = false;
    TIfcImport::SetBeoordelen([&](TIfcBeoordeling& b) {
        getoond = true;
        b.show();
        const QSize scherm = b.screen()->availableGeometry().size();
        EXPECT_LE(b.frameGeometry().width(), scherm.width());
        EXPECT_LE(b.frameGeometry().height(), scherm.height());
        EXPECT_LE(b.minimumSizeHint().height(), scherm.height());
        b.hide();
        return false;
    });
    Actie()->trigger();
    EXPECT_TRUE(getoond);
}

TEST_F(IfcImportTest, OtherStoreysAreReadAgainAndTheMethodIsTaken) {
    m_pad = Data("kantoor-ifc4-meter.ifc");
    TIfcImport::SetBeoordelen([&](TIfcBeoordeling& b) {
        b.Bouwlagen()->item(2)->setCheckState(Qt::Unchecked); // first floor
        EXPECT_EQ(b.Gelezen().voorstel.vloeren, (std::vector<int>{1, 3}));
        b.findChild<QComboBox*>()->setCurrentIndex(rekenmethode::Nen6089);
        return true;
    });
    Actie()->trigger();
    ASSERT_EQ(Gebouw().AantalVerdiepingen(), 2);
    EXPECT_EQ(Definitie(0, 1).AantalTreden(), 36);
    EXPECT_EQ(Project().Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
}

TEST_F(IfcImportTest, AFailingCrashingOrHangingReaderLeavesTheOpenProjectAlone) {
    QTemporaryDir map;
    const auto script = [&](const char* naam, const QByteArray& inhoud) {
        const QString pad = map.filePath(QLatin1String(naam));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("#!/bin/sh\n" + inhoud + "\n");
        bestand.close();
        bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return pad;
    };
    struct Geval {
        QString programma;
        QString bestand;
        QString melding;
    };
    const std::vector<Geval> gevallen{
        {QStringLiteral(ZELK_IFC_PROGRAMMA), Data("schema-ifc4x3.ifc"), QStringLiteral("IFC4X3")},
        {QStringLiteral(ZELK_IFC_PROGRAMMA), Data("zonder-bouwlagen.ifc"), QStringLiteral("geen bouwlagen")},
        {script("vastgelopen", "kill -SEGV $$"), Data("kantoor-ifc4-meter.ifc"), QStringLiteral("vastgelopen")},
        {script("traag", "exec sleep 30"), Data("kantoor-ifc4-meter.ifc"), QStringLiteral("langer dan 1 seconde en")},
        {map.filePath(QStringLiteral("bestaat-niet")), Data("kantoor-ifc4-meter.ifc"), QStringLiteral("niet starten")},
    };
    TIfcKindproces::SetTijdslimiet(1);
    TIfcImport::SetBeoordelen([](TIfcBeoordeling&) {
        ADD_FAILURE() << "no review of a file that was not read";
        return false;
    });
    Project().Projectgegevens().SetOmschrijving("Onbewaard werk");
    const TProject* open = &Project();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.melding.toStdString());
        TIfcKindproces::SetProgramma(g.programma);
        m_pad = g.bestand;
        m_berichten.clear();
        m_antwoorden = {1}; // "Nee" to saving first
        Actie()->trigger();
        ASSERT_EQ(m_berichten.size(), 2u) << "asked to save first, then the error: "
                                          << m_berichten.back().Tekst.toStdString();
        EXPECT_TRUE(m_berichten[1].Tekst.contains(g.melding)) << m_berichten[1].Tekst.toStdString();
        EXPECT_EQ(&Project(), open);
        EXPECT_EQ(Project().Projectgegevens().Omschrijving(), "Onbewaard werk");
    }
}

// The values the model did not give are marked in the building definition until they are
// changed there (a field of the panel or a paste); undoing the change brings the mark back; a
// stairwell added moves cells, so the marks go with that step and come back with its undo;
// they are not in the project file and go with the project.
TEST_F(IfcImportTest, MissingValuesAreMarkedInTheGridUntilChanged) {
    m_pad = Data("kantoor-ifc4-meter.ifc");
    TIfcImport::SetBeoordelen([](TIfcBeoordeling&) { return true; });
    Actie()->trigger();
    ASSERT_EQ(Gebouw().AantalVerdiepingen(), 3);
    ASSERT_EQ(Grid().Weergave(), TGridWeergave::Gebouwdefinitie);
    TTrapVerdGridModel& model = Grid().Model();
    // Row 1 is the second floor (its door not found), row 2 the first (its door found), row 3
    // the ground floor.
    const auto hint = [&](int rij) { return model.IfcMarkeringHint(1, rij).join(QLatin1Char('\n')); };
    const QString deur = QStringLiteral("controleer deurbreedte");
    const QString bordes = QStringLiteral("controleer oppervlakte bovenbordes");
    const QString scheiding = QStringLiteral("controleer scheidingstype");
    const auto stand = [&](int rij) {
        return std::tuple(model.CelGemarkeerd(1, rij), hint(rij).contains(deur), hint(rij).contains(bordes),
                          hint(rij).contains(scheiding));
    };
    using TStand = std::tuple<bool, bool, bool, bool>;
    const TStand tweede{true, true, true, true}, eerste{true, false, true, true}, begane{true, false, false, true};
    const auto beginstand = [&] {
        EXPECT_EQ(stand(1), tweede);
        EXPECT_EQ(stand(2), eerste);
        EXPECT_EQ(stand(3), begane);
    };
    beginstand();
    EXPECT_TRUE(hint(1).contains(QStringLiteral("Niet gevonden in het IFC-model: standaardwaarde ingevuld, "
                                                "controleer deurbreedte (geen deur van de verdieping")));
    EXPECT_TRUE(hint(1).contains(QStringLiteral("niet in het projectbestand bewaard")));
    EXPECT_TRUE(model.CelHint(1, 1).startsWith(QStringLiteral("<font")));
    EXPECT_TRUE(model.CelHint(1, 1).contains(QStringLiteral("OC bovenbordes"))) << "the cell's own hint stays";

    Klik(1, 1);
    auto* status = m_venster->findChild<QLabel*>(QStringLiteral("lblIfcMarkering"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisibleTo(m_venster.get()));
    EXPECT_TRUE(status->text().contains(deur)) << status->text().toStdString();

    struct Geval {
        const char* naam;
        std::function<void()> wijzig;
        TStand na; // the second floor's cell after the change
    };
    const std::vector<Geval> gevallen{
        {"typed into the panel", [&] { Klik(1, 1); Typ(Panel().Deurbreedte(), QStringLiteral("1,20")); },
         {true, false, true, true}},
        // The first floor's definition over the second's: the door width differs, the top
        // landing (both defaults) is the same value and keeps its mark.
        {"pasted in the grid",
         [&] {
             Klik(1, 2);
             const QString tekst = Grid().KopieerTekst();
             Klik(1, 1);
             Grid().PlakTekst(tekst);
         },
         {true, false, true, true}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        g.wijzig();
        EXPECT_EQ(stand(1), g.na);
        QTest::qWait(0);
        EXPECT_FALSE(status->text().contains(deur)) << "the status line follows the change at once";
        EXPECT_EQ(stand(2), eerste) << "the other floors keep their marks";
        EXPECT_EQ(stand(3), begane);
        m_venster->Document().Geschiedenis().undo();
        beginstand();
    }

    // Typed back to the imported value in a later step: changed since the import all the same.
    Klik(1, 1);
    Typ(Panel().Deurbreedte(), QStringLiteral("1,3"));
    Klik(1, 2);
    Klik(1, 1);
    Typ(Panel().Deurbreedte(), QStringLiteral("0,90"));
    ASSERT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 0.9);
    EXPECT_FALSE(hint(1).contains(deur));

    m_venster->Acties().TrappenhuisToevoegen->trigger();
    ASSERT_EQ(Gebouw().AantalTrappenhuizen(), 2);
    EXPECT_TRUE(m_venster->Document().IfcMarkeringen().Leeg());
    for (int kolom : {1, 2})
        for (int rij : {1, 2, 3})
            EXPECT_FALSE(model.CelGemarkeerd(kolom, rij)) << kolom << "," << rij;
    m_venster->Document().Geschiedenis().undo();
    ASSERT_EQ(Gebouw().AantalTrappenhuizen(), 1);
    EXPECT_EQ(stand(1), (TStand{true, false, true, true})) << "the door width is still the typed one";
    m_venster->Document().Geschiedenis().undo();
    EXPECT_EQ(stand(1), (TStand{true, false, true, true}));
    m_venster->Document().Geschiedenis().undo();
    beginstand();

    // Marks only in the building definition: not in the other views.
    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_FALSE(model.CelGemarkeerd(1, 1));
    EXPECT_FALSE(status->isVisibleTo(m_venster.get()));
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("uit-ifc.zlk"));
    m_venster->SetOpslaanBestandKeuze([&](QWidget*, const QString&) { return pad; });
    ASSERT_TRUE(m_venster->OpslaanAls());
    EXPECT_EQ(stand(1), tweede) << "saving keeps the marks of the open project";
    ASSERT_TRUE(m_venster->OpenProjectFile(pad));
    EXPECT_TRUE(m_venster->Document().IfcMarkeringen().Leeg()) << "the file does not hold them";
    EXPECT_FALSE(model.CelGemarkeerd(1, 1));
}

} // namespace

#endif
