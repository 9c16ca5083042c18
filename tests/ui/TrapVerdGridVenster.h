// Test fixture: the main window with the stair-floor grid and its panels plugged in, under
// Dutch number formats, with the window's dialogs answered from a queue.
#pragma once

#include "controls/DoubleEdit.h"
#include "controls/IntegerEdit.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "support/TestPlatform.h"
#include "ui/commandos/TrapVerdGridBesturing.h"
#include "ui/grid/TrapVerdGrid.h"
#include "ui/panelen/GebouwdefinitiePanel.h"
#include "ui/panelen/ScenarioPanel.h"
#include "ui/venster/MainWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

class TrapVerdGridVenster : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        m_venster = std::make_unique<TfrmMain>();
        m_venster->SetBerichtFunctie([this](QWidget*, const TBericht& bericht) {
            m_berichten.push_back(bericht);
            if (m_antwoorden.empty())
                return -1;
            const int antwoord = m_antwoorden.front();
            m_antwoorden.pop_front();
            return antwoord;
        });
        m_besturing = new TTrapVerdGridBesturing(*m_venster);
        m_venster->show();
        QApplication::setActiveWindow(m_venster.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_venster.get()));
    }
    void TearDown() override {
        // As after closing: the views leave their inputs while the project still exists.
        m_venster->hide();
        m_venster.reset();
        QLocale::setDefault(QLocale::c());
    }

    TTrapVerdGrid& Grid() { return m_besturing->Grid(); }
    TGebouwdefinitiePanel& Panel() { return m_besturing->GebouwdefinitiePanel(); }
    TScenarioPanel& Scenarios() { return m_besturing->ScenarioPanel(); }
    TProject& Project() { return m_venster->Project(); }
    TGebouw& Gebouw() { return Project().Gebouw(); }
    TTrapVerdDefinitie& Definitie(int trappenhuis, int verdieping) {
        return Gebouw().TrappenhuisDefinitie(trappenhuis).Verdieping(verdieping);
    }
    TTrappenhuisVerdieping& Vloer(int trappenhuis, int verdieping, int scenario = 0) {
        return Gebouw().Scenario(scenario).Trappenhuis(trappenhuis).Verdieping(verdieping);
    }

    // Types the counts and presses "Bevestigen" as a user would, under the given method.
    void Bevestig(int trappenhuizen, int bouwlagen, std::uint8_t methode = rekenmethode::Nen6089) {
        Project().Projectgegevens().SetRekenMethode(methode);
        m_venster->OpenGroep(TGroep::Gebouwdefinitie);
        Typ(Panel().AantalTrappenhuizen(), QString::number(trappenhuizen));
        Typ(Panel().AantalBouwlagen(), QString::number(bouwlagen));
        QTest::mouseClick(Panel().Bevestigen(), Qt::LeftButton);
    }

    // Replaces the text of a field by typing, as the user does.
    static void Typ(QLineEdit* veld, const QString& tekst) {
        veld->setFocus();
        veld->selectAll();
        if (tekst.isEmpty())
            QTest::keyClick(veld, Qt::Key_Delete);
        else
            QTest::keyClicks(veld, tekst);
    }

    void Klik(int kolom, int rij, Qt::KeyboardModifiers toetsen = Qt::NoModifier) {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, toetsen,
                          Grid().CelRechthoek({kolom, rij}).center());
    }
    void KlikKolomkop(int kolom) {
        QHeaderView* kop = Grid().horizontalHeader();
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(kop->sectionViewportPosition(kolom - 1) + 5, 5));
    }
    void KlikRijkop(int rij) {
        QHeaderView* kop = Grid().verticalHeader();
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, kop->sectionViewportPosition(rij - 1) + 5));
    }

    // The grid's open cell editor, if any.
    QLineEdit* OpenEditor() {
        for (QLineEdit* veld : Grid().viewport()->findChildren<QLineEdit*>())
            if (veld->isVisible())
                return veld;
        return nullptr;
    }
    // Types into the current cell as a user does: the first key opens the editor.
    void TypInCel(const QString& tekst) {
        QTest::keyClick(&Grid(), tekst.at(0).toLatin1());
        QLineEdit* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, tekst.mid(1));
    }

    MetTestPlatform m_platform;
    std::unique_ptr<TfrmMain> m_venster;
    TTrapVerdGridBesturing* m_besturing = nullptr;
    std::vector<TBericht> m_berichten;
    std::deque<int> m_antwoorden;
};
