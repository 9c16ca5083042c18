// The calculation report a consultant hands in with a permit application: running header
// and footer, then "PROJECTGEGEVENS", "GEBOUWDEFINITIE" with every computed capacity, and
// "SCENARIOS EN RESULTATEN" with the distribution of persons and the verdicts; on request an
// appendix of pictures per scenario (the graphs) follows. The report only reads the model:
// the caller recalculates every scenario first.
#pragma once

#include "printing/Pagina.h"
#include "printing/PrintTableData.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class IRapportBijlage;
class TPrintJob;
class TProject;
struct TBezettingRij;
struct TScenarioToets;

class TNPRPrint {
public:
    // fileName: the saved project file the report shows, used only for the date in the
    // footer (its modification time). Empty when the project has unsaved changes: the footer
    // is then dated now and says "niet opgeslagen", as it does when the file is missing.
    // Reals are printed with the decimal separator of `locale`.
    TNPRPrint(std::string fileName, TProject* project, const QLocale& locale = QLocale());
    ~TNPRPrint();

    // Writes the whole report to the job (portrait, job font Arial 7 set by the caller or by
    // PrepareJob). Does nothing without a project or for a building that is not confirmed:
    // the callers tell the user so instead.
    void BuildReport(TPrintJob& job);
    // Sets the job font the report is laid out in.
    static void PrepareJob(TPrintJob& job);
    // The appendix after the last section; without one (the default) the report ends with
    // "SCENARIOS EN RESULTATEN". Not owned.
    void SetAppendix(IRapportBijlage* bijlage) { m_bijlage = bijlage; }
    // With `aan`, the section "MAXIMALE BEZETTING" follows "SCENARIOS EN RESULTATEN": per
    // scenario its maxima, reserve and needed sizes, and over all scenarios the governing
    // maxima. Off by default, leaving the report as it always was. A search stopped through
    // `afbreken` (may be null) ends the report with EBezettingAfgebroken.
    void SetMaximaleBezetting(bool aan, const std::atomic<bool>* afbreken = nullptr) {
        m_maximaleBezetting = aan;
        m_afbreken = afbreken;
    }

    int StairwellGroupCount() const { return m_groupCount; }

    // "7 mrt 2024 - 14:05": day without leading zero, Dutch month abbreviation, time H:mm.
    static QString DateText(const std::string& fileName);
    // The right side of the footer before the page number: the date text, followed by
    // " (niet opgeslagen)" when there is no saved file to date it.
    static QString FooterDateText(const std::string& fileName);

private:
    void SetupHeaderFooter();
    void PrintProjectData();
    void PrintBuildingDefinition();
    void PrintScenariosAndResults();
    void PrintScenario(int index);
    void PrintWaitingTimes(const TScenarioToets& toets);
    void PrintEvacuationTimes(const TScenarioToets& toets);
    void PrintConclusion(const TScenarioToets& toets);
    void PrintAppendix();
    // report/RapportBezetting.cpp
    void PrintMaximumOccupancy();
    void PrintOccupancyTable(const QStringList& koppen, const std::vector<double>& breedtes,
                             const std::vector<TBezettingRij>& rijen);

    void NewTable(bool bold);
    void FlushTable();
    void AddRow(const QStringList& cells);
    void PrintSectionTitle(const QString& text);
    void PrintCaption(const QString& text);
    void PrintRule();
    void PrintOneColumn(const QString& text);
    void NewProjectTable(bool bold);
    void NewStairwellTable(bool bold);
    void NewWaitingTimeTable(bool bold);
    void NewEvacuationTimeTable(bool bold);
    void PrintBuildingRow(int group);
    // The empty row and "Resultaten:", on a new page when `rijen` results would not fit.
    void PrintResultsHeading(size_t rijen);
    // Every cell of the current table wraps and breaks a word too long for its column.
    void WrapWhole();

    QString Number(double value) const;

    std::string m_fileName;
    TLetter m_font{QStringLiteral("Arial"), 7.0, false};
    std::unique_ptr<TPrintTableData> m_table;
    TPrintJob* m_job = nullptr;
    TProject* m_project;
    int m_groupCount = 0;
    QLocale m_locale;
    IRapportBijlage* m_bijlage = nullptr;
    bool m_maximaleBezetting = false;
    const std::atomic<bool>* m_afbreken = nullptr;
};
