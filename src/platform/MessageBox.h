#pragma once

#include <QString>

class QWidget;

// Tells the user something and waits for OK.
class MessageBox {
public:
    enum class Icon { None, Stop };

    virtual ~MessageBox() = default;
    virtual void Show(QWidget* owner, const QString& text, const QString& caption, Icon icon) = 0;
};
