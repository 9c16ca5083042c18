// `zelk-cli report`: the calculation report as PDF, without a display. Only in builds with Qt.
#pragma once

#include <string>

class TProject;

// Writes the report of the (recalculated) project to pdfBestand and returns its page count.
// Starts Qt's offscreen platform itself when no application object exists yet. Throws
// std::runtime_error when the file cannot be written.
int SchrijfRapport(TProject& project, const std::string& projectBestand,
                   const std::string& pdfBestand);
