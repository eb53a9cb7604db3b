#pragma once

#include <QRgb>
#include <QString>

#include <optional>

class QWidget;

// The platform's standard choosers. Each opens above `owner`, the dialog that asks (which
// may stay on top of other windows), and runs modally over it.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // An existing file to open, or nothing when cancelled. `filter` in Qt's form
    // ("Name (*.x);;Other (*)"), the first entry chosen at the start.
    virtual std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter,
                                                  const QString& initialName) = 0;
    // A file to save to, proposing `initialName`; nothing when cancelled. Replacing an
    // existing file is confirmed by the user.
    virtual std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                                  const QString& initialName) = 0;

    // A face, a size and a text colour, chosen together.
    struct FontChoice {
        QString face;
        int pointSizeTenths = 0; // 10.5 points: 105
        QRgb color = 0;
    };
    // Starts from `initial` (its size in whole points); nothing when cancelled.
    virtual std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) = 0;

    // A colour, starting from `initial`; nothing when cancelled.
    virtual std::optional<QRgb> ChooseColor(QWidget* owner, QRgb initial) = 0;
};
