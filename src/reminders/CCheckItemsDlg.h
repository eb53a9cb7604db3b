#pragma once

#include "store/CAddRst.h"

#include "platform/Platform.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QDate>
#include <QRect>

#include <memory>
#include <vector>

namespace Ui {
class CCheckItemsDlg;
}
struct TransferOutcome;

// Lists the items of one day, by time: today when it opens, the picked day after each "OK".
// "Edit..." opens the selected item in Add New Item; "Delete" removes it once confirmed. The
// dialog can be made larger; the list takes the room.
class CCheckItemsDlg : public DialogBase {
    Q_OBJECT

public:
    explicit CCheckItemsDlg(Platform platform, QWidget* parent = nullptr);
    ~CCheckItemsDlg() override;

    static QRect Placement(QSize screen);

    // "OK", and Enter: list the picked day's items.
    void OnShowItems();
    void accept() override { OnShowItems(); }
    // "Import...": adds the reminders of a chosen iCalendar file. "Export...": writes every
    // item to one. Each tells what it did in a message box.
    void OnImport();
    void OnExport();
    // "Edit..." (or a double click on a row) and "Delete", on the selected row's item.
    void OnEdit();
    void OnDelete();

    QDate m_dtDate;

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList(CAddRst& items);
    void TellOutcome(const TransferOutcome& outcome);
    void Tell(const QString& text, bool failed);
    // The selected row's item, as listed.
    const Item* Selected() const;
    void OnSelectionChanged();

    std::unique_ptr<Ui::CCheckItemsDlg> m_ui;
    Platform m_platform;
    CAddRst m_rsItems;
    DialogBackground m_background;
    std::vector<Item> m_items; // the list's rows, in its order
    QSize m_templateSize;      // the size the controls' places are given for
    std::vector<std::pair<QWidget*, QRect>> m_templatePlaces;
};
