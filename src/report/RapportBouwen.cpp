/*
 * Runs one report from start to finish on a print job of its own and returns two layout measures.
 */
#include "report/RapportBouwen.h"

#include "printing/PrintJob.h"
#include "report/Rapport.h"

TRapportMaten BouwRapport(TProject& project, IPaginaUitvoer& uitvoer,
                          const TRapportOpties& opties) {
    TPrintJob job(uitvoer);
    TNPRPrint::PrepareJob(job);
    TNPRPrint rapport(opties.projectbestand, &project, opties.locale);
    rapport.SetAppendix(opties.bijlage);
    rapport.SetMaximaleBezetting(opties.maximaleBezetting, opties.afbreken);
    rapport.BuildReport(job);
    TRapportMaten maten;
    // Read before Finish, so it is the limit as the report body left it.
    maten.onderrand = job.BottomLimit();
    job.Finish();
    maten.voorbeeldBox = job.PreviewBox();
    return maten;
}
