/*
 * Gives a table the shared look of a report list and then adds the headings and widths in the
 * order of the span.
 */
#include "ReportList.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

void SetUpReportList(QTableWidget& list, std::span<const ReportColumn> columns)
{
    // Comes before the loop, since a heading can only be set on a column that exists.
    list.setColumnCount(static_cast<int>(columns.size()));
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setShowGrid(true);
    list.setSortingEnabled(false);
    list.verticalHeader()->hide();
    list.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list.horizontalHeader()->setHighlightSections(false);
    int c = 0;
    for (const ReportColumn& column : columns) {
        // The table takes ownership of the heading item.
        list.setHorizontalHeaderItem(c, new QTableWidgetItem(QCoreApplication::translate("ReportList", column.heading)));
        list.setColumnWidth(c++, column.width);
    }
}
