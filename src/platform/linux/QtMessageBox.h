/*
 * Message boxes built on QMessageBox; Ask returns true for Yes alone.
 */
#pragma once

#include "platform/MessageBox.h"

class QtMessageBox final : public MessageBox {
public:
    void Show(QWidget* owner, const QString& text, const QString& caption, Icon icon) override;
    bool Ask(QWidget* owner, const QString& text, const QString& caption) override;
};
