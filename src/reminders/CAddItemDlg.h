#pragma once

#include "store/CAddRst.h"
#include "store/Item.h"

#include "platform/Platform.h"
#include "ui/DialogBackground.h"
#include "ui/DialogBase.h"

#include <QDate>

#include <memory>
#include <optional>

namespace Ui {
class CAddItemDlg;
}

// Where the user enters reminders: each "Add" appends one item and clears the form for the
// next; only Cancel, Escape or the close box end the dialog. A time that no clock shows is
// refused with a message, and nothing is added.
//
// Opened on an item of the store (Check Items' "Edit"), it shows that item, and "Save"
// replaces it in one transaction and ends the dialog as accepted.
class CAddItemDlg : public DialogBase {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxDetailsBytes = 254;
    static constexpr const char* kWaveFilter = QT_TR_NOOP("Wave Files(*.wav) (*.wav);;All Files(*.*) (*)");

    explicit CAddItemDlg(Platform platform, QWidget* parent = nullptr);
    // Edits `item`, as read from the store with its row id.
    CAddItemDlg(Platform platform, const Item& item, QWidget* parent = nullptr);
    ~CAddItemDlg() override;

    static QRect Placement(QSize screen);

    // "Add" (or "Save"), and Enter in the title, details or path field.
    void OnOK();
    void accept() override { OnOK(); }

    QString m_strDetails;
    QString m_strHour;
    QString m_strMinute;
    QString m_strTitle;
    QString m_strWavePath;
    QDate m_dtDate;
    int m_nRepeat = 0; // the Repeat list's row: None, Every day, week, month, year, weekday, 2 weeks,
                       // month on the same weekday, month on the last day

protected:
    void OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnBrowse();
    void OnPlaySound();
    void SetPlaySound(bool ticked);
    void ClearForm();
    void ShowItem(const Item& item);
    // The item the form describes, or nullopt after telling why its time cannot be taken.
    std::optional<Item> FormItem();
    void Refuse(const QString& why);
    void SaveEdit(const Item& changed);

    std::unique_ptr<Ui::CAddItemDlg> m_ui;
    Platform m_platform;
    CAddRst m_rsItems;
    DialogBackground m_background;
    QString m_strLastWavePath; // the file last chosen during this run of the dialog
    std::optional<Item> m_editing; // the item as it was read, when editing one
};
