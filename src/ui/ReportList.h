#pragma once

#include <span>

class QTableWidget;

struct ReportColumn {
    const char* heading;
    int width;
};

// Sets a table up as the program's report lists look: read-only, whole rows highlighted,
// grid lines, no row numbers, left-aligned headings, the given columns in their order.
void SetUpReportList(QTableWidget& list, std::span<const ReportColumn> columns);
