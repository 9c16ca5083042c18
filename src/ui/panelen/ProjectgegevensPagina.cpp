/*
 * Builds a form of eleven text fields, a memo and a radio group, and copies their contents to and
 * from a project. Toon brings the project's values into the widgets; Schrijf and the memo's and
 * radio group's handlers carry edits back and then emit Bewerkt. While m_bezigMetTonen is set
 * those three return at once, so filling the widgets is never taken for an edit. The tables below,
 * m_velden and the values in Toon are matched by TVeld index alone. Toon does not remember its
 * project: edits go to the one given to SetProject.
 */
#include "ui/panelen/ProjectgegevensPagina.h"

#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "controls/VexaMemo.h"
#include "model/Enums.h"
#include "model/Project.h"

// The notes' key follows the last field's and stays below the building panel's keys.
static_assert(VeldSleutel(TSamenvoegsleutel::Projectgegevens,
                          TProjectgegevensPagina::AantalVelden) <
              TSamenvoegsleutel::Gebouwdefinitie);

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The fixed properties of one text field, found by its TVeld number.
struct TVeldOpzet {
    const char* label;
    int maxLengte;
    bool alleenTonen;
};

// Rows stand in TVeld order. A missing row would still compile, leaving a null label and a maximum
// length of 0, so a new enumerator needs its row here at the same place. The label also names the
// undo step: row 4 gives "Postcode wijzigen".
constexpr std::array<TVeldOpzet, TProjectgegevensPagina::AantalVelden> Opzet{{
    {"Projectomschrijving", 60, false},
    {"Projectnummer", 60, false},
    {"Omschrijving bouwwerk", 60, false},
    {"Straatnaam en huisnummer", 60, false},
    {"Postcode", 7, false},
    {"Plaats", 30, false},
    {"Gecreëerd door", 60, true},
    {"Gecreëerd op", 60, true},
    {"Laatst gewijzigd door", 60, true},
    {"Laatst gewijzigd op", 60, true},
    {"Reden wijziging", 60, false},
}};

// Same order as TVeld. The names are read as Latin-1, so they stay plain ASCII, unlike the labels,
// which are decoded as UTF-8.
constexpr std::array<const char*, TProjectgegevensPagina::AantalVelden> ObjectNamen{
    "edtstrProjOmschrijving",  "edtstrProjNummer",    "edtstrOmschrBouwwerk",
    "edtstrStraatnaamHuisnr",  "edtstrPostcode",      "edtstrPlaats",
    "edtstrGecreeerdDoor",     "edtstrGecreeerdOp",   "edtstrLaatsGewijzigdDoor",
    "edtstrLaatstGewijzigdOp", "edtstrRedenWijziging"};

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

TProjectgegevensPagina::TProjectgegevensPagina(QWidget* parent) : QWidget(parent) {
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(8, 8, 8, 8);
    indeling->setSpacing(8);

    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(8);
    rooster->setVerticalSpacing(4);
    rooster->setColumnStretch(1, 1);
    for (int i = 0; i < AantalVelden; ++i) {
        auto* veld = new TVexaStringEdit(this);
        veld->setObjectName(QLatin1String(ObjectNamen[i]));
        veld->setMaxLength(Opzet[i].maxLengte);
        // A disabled field takes neither focus nor typing, but its text can still be set by Toon.
        veld->setEnabled(!Opzet[i].alleenTonen);
        if (Opzet[i].alleenTonen) {
            // The stamps are there to be read: darker than the usual disabled grey.
            QPalette palet = veld->palette();
            palet.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
            veld->setPalette(palet);
        }
        auto* label = new QLabel(QString::fromUtf8(Opzet[i].label), this);
        label->setBuddy(veld);
        rooster->addWidget(label, i, 0);
        rooster->addWidget(veld, i, 1);
        m_velden[i] = veld;
        if (!Opzet[i].alleenTonen) {
            // The handlers capture this copy by value; the loop counter itself is gone by the time
            // they run.
            const TVeld soort = static_cast<TVeld>(i);
            connect(veld, &TValidateEdit::Wijziging, this, [this, soort] { Schrijf(soort); });
            // Ctrl+Z is no reported change, yet the project must hold what the field shows.
            connect(veld, &TValidateEdit::Teruggedraaid, this, [this, soort] { Schrijf(soort); });
        }
    }
    indeling->addLayout(rooster);

    auto* infoLabel = new QLabel(QStringLiteral("Overige informatie"), this);
    m_overigeInfo = new TVexaMemo(this);
    m_overigeInfo->setObjectName(QStringLiteral("mmOverigeInfo"));
    infoLabel->setBuddy(m_overigeInfo);
    indeling->addWidget(infoLabel);
    indeling->addWidget(m_overigeInfo, 1);
    // textChanged also fires for setPlainText and clear, hence the guard against Toon and Leeg.
    connect(m_overigeInfo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_bezigMetTonen || !m_project)
            return;
        m_project->Projectgegevens().SetOverigeInfo(m_overigeInfo->toPlainText().toStdString());
        // AantalVelden, 11, is one past the last field's index, so the memo's key differs from
        // that of the eleven fields.
        emit Bewerkt(QStringLiteral("Overige informatie wijzigen"), TWijziging::Projectgegevens,
                     VeldSleutel(TSamenvoegsleutel::Projectgegevens, AantalVelden));
    });

    auto* instellingen = new QGroupBox(QStringLiteral("Projectinstellingen"), this);
    auto* instellingenIndeling = new QVBoxLayout(instellingen);
    instellingenIndeling->addWidget(new QLabel(QStringLiteral("Rekenmethode"), instellingen));
    m_rekenmethode = new TVexaRadioGroup(
        {QString::fromUtf8(RekenMethodeTeksten[0]), QString::fromUtf8(RekenMethodeTeksten[1])}, 1,
        instellingen);
    m_rekenmethode->setObjectName(QStringLiteral("rdgrpRekenmethode"));
    instellingenIndeling->addWidget(m_rekenmethode);
    indeling->addWidget(instellingen);
    connect(m_rekenmethode, &TVexaRadioGroup::Gekozen, this, [this](int index) {
        // A negative index means no button is chosen, which is how Toon shows a method outside 0
        // and 1; it must not reach the unsigned cast below.
        if (m_bezigMetTonen || !m_project || index < 0)
            return;
        // Choosing the method that is already set emits nothing, so no empty undo step arises.
        if (m_project->Projectgegevens().RekenMethode() != index) {
            m_project->Projectgegevens().SetRekenMethode(static_cast<std::uint8_t>(index));
            emit Bewerkt(QStringLiteral("Rekenmethode wijzigen"), TWijziging::Projectgegevens,
                         TSamenvoegsleutel::Geen);
        }
    });

    setTabOrder(m_velden.back(), m_overigeInfo);
}

// Copies the whole text of one field into the project, then reports it. The project is changed
// before the signal, so a listener already finds the new text there. For Postcode, index 4, the
// key is made from Projectgegevens and 4, which keeps its typing apart from that in other fields.
void TProjectgegevensPagina::Schrijf(TVeld veld) {
    if (m_bezigMetTonen || !m_project)
        return;
    TProjectgegevens& gegevens = m_project->Projectgegevens();
    const std::string tekst = m_velden[veld]->text().toStdString();
    switch (veld) {
    case ProjOmschrijving:
        gegevens.SetOmschrijving(tekst);
        break;
    case ProjNummer:
        gegevens.SetProjNummer(tekst);
        break;
    case OmschrBouwwerk:
        gegevens.SetOmschrBouwwerk(tekst);
        break;
    case StraatnaamHuisnr:
        gegevens.SetStraatHuisnr(tekst);
        break;
    case Postcode:
        gegevens.SetPostcode(tekst);
        break;
    case Plaats:
        gegevens.SetPlaats(tekst);
        break;
    case RedenWijziging:
        gegevens.SetRedenWijziging(tekst);
        break;
    // The four stamp fields, 6 to 9, have no setter here; they return before the signal.
    default:
        return;
    }
    emit Bewerkt(QStringLiteral("%1 wijzigen").arg(QString::fromUtf8(Opzet[veld].label)),
                 TWijziging::Projectgegevens,
                 VeldSleutel(TSamenvoegsleutel::Projectgegevens, veld));
}

// Leaves the project pointer and the radio group as they are; the guard keeps the emptied texts
// out of the project.
void TProjectgegevensPagina::Leeg() {
    m_bezigMetTonen = true;
    for (TVexaStringEdit* veld : m_velden)
        veld->clear();
    m_overigeInfo->clear();
    m_bezigMetTonen = false;
}

void TProjectgegevensPagina::Toon(const TProject& project) {
    m_bezigMetTonen = true;
    const TProjectgegevens& g = project.Projectgegevens();
    // Listed in TVeld order, since the loop below pairs value i with field i.
    const std::array<std::string, AantalVelden> waarden{
        g.Omschrijving(),      g.ProjNummer(),      g.OmschrBouwwerk(), g.StraatHuisnr(),
        g.Postcode(),          g.Plaats(),          g.GecreeerdDoor,    g.GecreeerdOp,
        g.LaatstGewijzigdDoor, g.LaatstGewijzigdOp, g.RedenWijziging()};
    // Only texts that differ are put in, so that showing the new stamps after a save leaves
    // the caret of the field being typed in where it is.
    for (int i = 0; i < AantalVelden; ++i) {
        if (m_velden[i]->text() == Q(waarden[i]))
            continue;
        m_velden[i]->setText(Q(waarden[i]));
        m_velden[i]->setCursorPosition(0); // a long text shows its beginning
    }
    // Buttons exist for methods 0 and 1. A stored 2 gives -1, no choice, and the project keeps its
    // 2 until the user picks a button.
    m_rekenmethode->SetItemIndex(g.RekenMethode() <= 1 ? g.RekenMethode() : -1);
    // Every line of the memo text ends in a line break; the last one would only show as an
    // empty line below the text.
    QString info = Q(g.OverigeInfoTekst());
    // Takes off one line break at most: a text ending in two still shows one empty line, which the
    // user may have typed.
    if (info.endsWith(QLatin1Char('\n')))
        info.chop(1);
    // setPlainText resets the caret and the memo's undo history, so an equal text is left alone.
    if (m_overigeInfo->toPlainText() != info)
        m_overigeInfo->setPlainText(info);
    // Lowered last, after the final widget is filled; an early return above would leave later
    // edits unwritten.
    m_bezigMetTonen = false;
}
