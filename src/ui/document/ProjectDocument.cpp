#include "ui/document/ProjectDocument.h"

#include "model/Project.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Geheugenstroom.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/Projectbestand.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>

#include <algorithm>

namespace {

// Above this size a step's bytes are kept compressed: an edit of thousands of cells changes
// a long stretch of the state, mostly with the same few values.
constexpr qsizetype CompressieVanaf = 512;

QByteArray Bewaar(const std::string& bytes, std::size_t van, std::size_t lengte) {
    QByteArray stuk(bytes.data() + van, static_cast<qsizetype>(lengte));
    return stuk.size() >= CompressieVanaf ? qCompress(stuk) : stuk;
}

std::string Lees(const QByteArray& bewaard, std::size_t lengte) {
    const QByteArray stuk =
        static_cast<std::size_t>(bewaard.size()) == lengte ? bewaard : qUncompress(bewaard);
    return std::string(stuk.constData(), static_cast<std::size_t>(stuk.size()));
}

// What differs between two states: one stretch, the same prefix and suffix left out.
struct TVerschil {
    std::size_t Begin = 0;
    std::size_t OudLengte = 0;
    std::size_t NieuwLengte = 0;
    QByteArray Oud;
    QByteArray Nieuw;

    static TVerschil Tussen(const std::string& oud, const std::string& nieuw) {
        const std::size_t kortste = std::min(oud.size(), nieuw.size());
        std::size_t voor = 0;
        while (voor < kortste && oud[voor] == nieuw[voor])
            ++voor;
        std::size_t achter = 0;
        while (achter < kortste - voor &&
               oud[oud.size() - 1 - achter] == nieuw[nieuw.size() - 1 - achter])
            ++achter;
        TVerschil v;
        v.Begin = voor;
        v.OudLengte = oud.size() - voor - achter;
        v.NieuwLengte = nieuw.size() - voor - achter;
        v.Oud = Bewaar(oud, voor, v.OudLengte);
        v.Nieuw = Bewaar(nieuw, voor, v.NieuwLengte);
        return v;
    }
    bool Leeg() const { return OudLengte == 0 && NieuwLengte == 0; }
    void TerugOp(std::string& toestand) const {
        toestand.replace(Begin, NieuwLengte, Lees(Oud, OudLengte));
    }
    void VooruitOp(std::string& toestand) const {
        toestand.replace(Begin, OudLengte, Lees(Nieuw, NieuwLengte));
    }
};

} // namespace

class TProjectDocument::TStap : public QUndoCommand {
public:
    TStap(TProjectDocument& document, const QString& naam, TWijzigingen soort, int id,
          TVerschil verschil)
        : QUndoCommand(naam), m_document(document), m_soort(soort), m_id(id),
          m_verschil(std::move(verschil)) {}

    int id() const override { return m_id; }

    void undo() override {
        m_verschil.TerugOp(m_document.m_huidig);
        // The stack counts the step undone only after this returns.
        m_document.Herstel(m_document.m_huidig, m_soort, m_document.m_geschiedenis.index() - 1, false);
    }
    void redo() override {
        // Pushed after the edit itself: the project already holds the new state.
        if (m_eersteKeer) {
            m_eersteKeer = false;
            return;
        }
        m_verschil.VooruitOp(m_document.m_huidig);
        m_document.Herstel(m_document.m_huidig, m_soort, m_document.m_geschiedenis.index() + 1, true);
    }
    bool mergeWith(const QUndoCommand* ander) override {
        if (ander->id() != m_id)
            return false;
        const auto* volgende = static_cast<const TStap*>(ander);
        // From the state after both back to the state before this one, then one stretch
        // for the whole.
        std::string voor = m_document.m_huidig;
        volgende->m_verschil.TerugOp(voor);
        m_verschil.TerugOp(voor);
        m_verschil = TVerschil::Tussen(voor, m_document.m_huidig);
        m_soort |= volgende->m_soort;
        setObsolete(m_verschil.Leeg());
        return true;
    }

private:
    TProjectDocument& m_document;
    TWijzigingen m_soort;
    int m_id;
    TVerschil m_verschil;
    bool m_eersteKeer = true;
};

TProjectDocument::TProjectDocument(QObject* ouder)
    : QObject(ouder), m_project(std::make_unique<TProject>()) {
    BeginGeschiedenis();
}

TProjectDocument::~TProjectDocument() {
    // The steps refer to this document; they go first.
    m_geschiedenis.clear();
}

std::string TProjectDocument::Momentopname(const TProject& project) {
    TGeheugenStroom stroom;
    {
        auto schrijver = TWriterFactory::CreateBinWriter(stroom);
        WriteTo(project, *schrijver);
    }
    const std::vector<std::uint8_t>& bytes = stroom.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::unique_ptr<TProject> TProjectDocument::UitMomentopname(const std::string& bytes) {
    auto lezer = TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    auto project = std::make_unique<TProject>();
    ReadFrom(*project, *lezer);
    return project;
}

std::unique_ptr<TProject> TProjectDocument::Vervang(std::unique_ptr<TProject> nieuw) {
    if (!nieuw)
        nieuw = std::make_unique<TProject>();
    m_project->NeemInhoudOver(*nieuw);
    m_ifcMarkeringen.Wis();
    emit Vervangen();
    return nieuw;
}

void TProjectDocument::BeginGeschiedenis() {
    m_geschiedenis.clear();
    m_huidig = Momentopname(*m_project);
    ++m_generatie;
    m_ifcMarkeringen.GeschiedenisBegonnen();
}

void TProjectDocument::Vastleggen(const QString& naam, TWijzigingen soort,
                                  TSamenvoegsleutel samenvoegen) {
    std::string nieuw = Momentopname(*m_project);
    if (nieuw == m_huidig) {
        // A setter flags the model even when it wrote the value already there. Back at the
        // saved state, such a write changed nothing that a save would keep, so closing must not
        // ask to save and a save must not stamp it.
        if (m_geschiedenis.isClean() && m_project->IsGewijzigd()) {
            m_project->WisGewijzigd();
            emit Gewijzigd(soort, sender()); // the caption's unsaved mark goes with it
        }
        return;
    }
    TVerschil verschil = TVerschil::Tussen(m_huidig, nieuw);
    m_huidig = std::move(nieuw);
    const int sleutel = static_cast<int>(samenvoegen);
    const int id = sleutel < 0 ? -1 : (sleutel << 12) | (m_generatie & 0xFFF);
    const QObject* bron = sender();
    m_geschiedenis.push(new TStap(*this, naam, soort, id, std::move(verschil)));
    m_ifcMarkeringen.Volg(*m_project, m_geschiedenis.index(), true, soort.testFlag(TWijziging::Indeling));
    emit Gewijzigd(soort, bron);
}

void TProjectDocument::VolgVeldOngedaan(TSamenvoegsleutel samenvoegen, bool terug) {
    const int sleutel = static_cast<int>(samenvoegen);
    if (sleutel < 0)
        return;
    auto vanVeld = [sleutel](const QUndoCommand* stap) {
        return stap && stap->id() >= 0 && (stap->id() >> 12) == sleutel;
    };
    const int index = m_geschiedenis.index();
    if (terug) {
        if (index > 0 && vanVeld(m_geschiedenis.command(index - 1)))
            m_geschiedenis.undo();
    } else if (index < m_geschiedenis.count() && vanVeld(m_geschiedenis.command(index))) {
        m_geschiedenis.redo();
    }
}

bool TProjectDocument::IsGewijzigd() const {
    return !m_geschiedenis.isClean() || m_project->IsGewijzigd();
}

void TProjectDocument::Herstel(const std::string& bytes, TWijzigingen soort, int index, bool vooruit) {
    std::unique_ptr<TProject> terug;
    try {
        terug = UitMomentopname(bytes);
    } catch (const std::exception&) {
        // Every state comes from the model, which holds only what the reader accepts; should
        // one be refused all the same, the project stays as it is rather than half-restored.
        return;
    }
    m_project->NeemInhoudOver(*terug);
    ++m_generatie;
    m_ifcMarkeringen.Volg(*m_project, index, vooruit, soort.testFlag(TWijziging::Indeling));
    // Results belong to the input they were computed from; the restored input has none yet.
    emit Gewijzigd(soort | TWijziging::Resultaten, nullptr);
}

std::string TProjectDocument::Bestandsnaam(const QString& pad) {
    return QFile::encodeName(pad).toStdString();
}

std::unique_ptr<TProject> TProjectDocument::LeesBestand(const QString& pad, QString& fout) {
    auto project = std::make_unique<TProject>();
    try {
        project->LoadFromFile(Bestandsnaam(pad));
    } catch (const EOnleesbaarProjectbestand& onleesbaar) {
        // Says itself which file, where in it and what is wrong.
        fout = QString::fromStdString(
            onleesbaar.Bericht(QFileInfo(pad).fileName().toStdString()));
        return nullptr;
    } catch (const std::exception& anders) {
        // The reader's own words stay below the Dutch line: they tell support what is wrong.
        fout = QStringLiteral("Het projectbestand %1 kan niet worden geopend.\n%2")
                   .arg(QFileInfo(pad).fileName(), QString::fromStdString(anders.what()));
        return nullptr;
    }
    return project;
}

bool TProjectDocument::SchrijfBestand(const QString& pad, QString& fout) {
    // Undo and redo put back states that count as unchanged, yet the project differs from
    // its file: saving it stamps "Laatst gewijzigd door/op" as after any other edit.
    if (IsGewijzigd())
        m_project->Projectgegevens().SetGewijzigd(true);
    try {
        m_project->SaveToFile(Bestandsnaam(pad));
    } catch (const std::exception& anders) {
        fout = QString::fromStdString(anders.what());
        return false;
    }
    m_bestand = pad;
    return true;
}
