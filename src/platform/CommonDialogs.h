#pragma once

#include <QString>

#include <optional>

class QWidget;

// The platform's standard choosers.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    // An existing file to open, or nothing when cancelled. `filter` in Qt's form
    // ("Name (*.x);;Other (*)"), the first entry chosen at the start.
    virtual std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter,
                                                  const QString& initialName) = 0;
};
