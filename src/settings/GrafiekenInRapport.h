// Whether the report carries the appendix with the graphs ("Grafieken in rapport" in the Beeld
// menu): remembered per user in the settings store, off until the user chooses it, so that
// the report stays as it always was.
#pragma once

bool GrafiekenInRapport();
void SetGrafiekenInRapport(bool aan);

// Whether the report carries the section "MAXIMALE BEZETTING" ("Maximale bezetting in rapport"
// in the Beeld menu): remembered the same way, off until chosen.
bool MaximaleBezettingInRapport();
void SetMaximaleBezettingInRapport(bool aan);
