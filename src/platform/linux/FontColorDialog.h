#pragma once

#include "platform/CommonDialogs.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

// A chooser opens above the window that opened it: as its child, so that the window manager
// stacks it over its opener, and on top of other windows as well when its opener is. It is
// modal to its opener only: an application-modal one would block the tray icon and the popups.
void OpenAbove(QWidget& chooser, const QWidget* opener);

// The font chooser with effects: Qt's face and size choice, and a colour for the text.
class FontColorDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(const CommonDialogs::FontChoice& initial, QWidget* parent = nullptr);

    CommonDialogs::FontChoice Choice() const;
    void SetColor(QRgb color);

private:
    void ShowColor();

    QFontDialog* m_fonts = nullptr;
    QPushButton* m_colorButton = nullptr;
    QRgb m_color = 0;
};
