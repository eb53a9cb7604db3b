#pragma once

#include <QString>

class QWidget;

// Tells the user something and waits for OK, or asks a question and waits for the answer.
class MessageBox {
public:
    enum class Icon { None, Stop };

    virtual ~MessageBox() = default;
    virtual void Show(QWidget* owner, const QString& text, const QString& caption, Icon icon) = 0;
    // Yes or No; true for Yes. No is the default button, so a stray Enter changes nothing.
    virtual bool Ask(QWidget* owner, const QString& text, const QString& caption) = 0;
};
