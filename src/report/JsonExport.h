// The machine-readable form of one report pass: the project's inputs, the
// working values by name, and each printed block's results and the verdicts of its checks.
#pragma once

#include <string>

#include "model/VelmorDoc.h"
#include "report/ReportPass.h"

// UTF-8 JSON. Non-finite numbers are written as null. Blocks appear in the
// order they were printed; a name a block recorded more than once holds the
// list of its values in that order.
std::string ExportJson(const CVELMORDoc& doc, const ReportPass& pass);
