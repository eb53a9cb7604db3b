#pragma once

#include <QDialog>

class QDateTimeEdit;

// A dialog with the set-up step that runs once, after its controls exist and before it is
// first shown: OnInitDialog. UpdateData moves values between members and controls.
//
// Every dialog of the program is laid out at fixed places for one size: it can be moved and
// closed, but not resized (unless it lifts its own size limits after it is placed, as Check
// Items does), minimised or maximised. A dialog with a caption gets a title, a
// window menu and a close button only, and its size is fixed to the size it is given.
class DialogBase : public QDialog {
    Q_OBJECT

public:
    explicit DialogBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog);

    // `flags` with the caption buttons of a fixed-size dialog: no minimise, no maximise.
    static Qt::WindowFlags FixedSizeFlags(Qt::WindowFlags flags);

    void setVisible(bool visible) override;

protected:
    // Enter ends the dialog as OK also when it has no default button, so that every dialog
    // of the program answers Enter the same way.
    void keyPressEvent(QKeyEvent* event) override;

    // Shows the edit's value in `format` with the user's digits and names, or in `fallback`
    // with plain digits where that does not fit the control in the dialog's font.
    static void UseFittingFormat(QDateTimeEdit& edit, const QString& format, const QString& fallback);
    // The user's short date format, else 2026-12-16.
    static void UseShortDateFormat(QDateTimeEdit& edit);

    virtual void OnInitDialog() {}
    // true: controls to members; false: members to controls.
    virtual void DoDataExchange(bool /*saveAndValidate*/) {}
    void UpdateData(bool saveAndValidate) { DoDataExchange(saveAndValidate); }

private:
    bool m_initialised = false;
};
