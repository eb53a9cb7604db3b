#pragma once

#include <QDialog>

// A dialog with the set-up step that runs once, after its controls exist and before it is
// first shown: OnInitDialog. UpdateData moves values between members and controls.
class DialogBase : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

protected:
    // Enter ends a dialog as OK also when it has no default button, as dialogs do on the
    // platforms the program came from.
    void keyPressEvent(QKeyEvent* event) override;

    virtual void OnInitDialog() {}
    // true: controls to members; false: members to controls.
    virtual void DoDataExchange(bool /*saveAndValidate*/) {}
    void UpdateData(bool saveAndValidate) { DoDataExchange(saveAndValidate); }

private:
    bool m_initialised = false;
};
