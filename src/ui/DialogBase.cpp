#include "DialogBase.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

void DialogBase::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void DialogBase::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const auto buttons = findChildren<QPushButton*>();
        const bool hasDefault = std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) {
            return b->isDefault() && b->isVisible();
        });
        if (!hasDefault) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
