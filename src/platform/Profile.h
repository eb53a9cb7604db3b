#pragma once

#include <QMap>
#include <QString>
#include <QStringList>


// The settings profile: named values in sections of an INI file. Every reader passes its own
// default, which it gets back when the key (or the file) is missing.
class Profile {
public:
    virtual ~Profile() = default;

    // The stored decimal number, or `defaultValue` when the key is missing or not a number.
    virtual int GetProfileInt(const QString& section, const QString& key, int defaultValue) const = 0;
    // The stored text, also when it is empty; at most 4095 UTF-8 bytes.
    virtual QString GetProfileString(const QString& section, const QString& key,
                                     const QString& defaultValue) const = 0;
    // The stored texts of `keys` in `section`, from one read of the file; a missing key is not
    // in the map. For a reader that needs several keys at once.
    virtual QMap<QString, QString> GetProfileStrings(const QString& section, const QStringList& keys) const = 0;
    // Writes go straight to the file. Callers may ignore the result.
    virtual bool WriteProfileInt(const QString& section, const QString& key, int value) = 0;
    virtual bool WriteProfileString(const QString& section, const QString& key,
                                    const QString& value) = 0;
};
